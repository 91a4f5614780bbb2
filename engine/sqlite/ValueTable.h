#pragma once

#include "engine/Store.h"
#include "engine/sqlite/Database.h"

// The format of the save file and of its snapshots: one table of (key, type, value), all three as text.
// SQLite does not notice a changed byte inside a row, so the file's user version holds a checksum of all rows.
// Each function throws an Error when it fails.

namespace engine::sqlite {

/// The file appears complete or not at all, in place of any that was there.
void createValueFile(const std::string& file, const Store::Values& values);

Store::Values readValueFile(const std::string& file);

/// One transaction. The `changed` keys that `values` lacks are deleted.
void updateValues(Database& database, const Store::Values& values, const Store::Keys& changed);

} // namespace engine::sqlite
