#pragma once

#include "engine/Store.h"

#include <functional>
#include <optional>

namespace engine {

enum class SaveTrouble {
    Damaged,     ///< The file was set aside, and the store starts empty.
    CannotWrite, ///< The store works on in memory.
};

/// Told of each kind of trouble at most once, from inside `openSaveFile` or `Store::commit`.
/// `file` is the damaged file's new path, or that of the file which cannot be written.
using SaveTroubleHandler = std::function<void(SaveTrouble trouble, const std::string& file)>;

/// The store that is kept in `folder`, which is made if need be. A commit has reached the system when it
/// returns, so it survives a killed process, but it does not wait for the drive.
/// Throws std::runtime_error, worded for the player, if the folder is already in use.
std::unique_ptr<Store> openSaveFile(const std::string& folder, SaveTroubleHandler onTrouble);

/// Replaces the file whole, or leaves it as it was and gives false.
bool writeSnapshot(const std::string& file, const Store::Values& values);

/// Nothing if the file is missing, unreadable or damaged.
std::optional<Store::Values> readSnapshot(const std::string& file);

} // namespace engine
