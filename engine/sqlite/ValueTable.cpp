/*
 * Stores values as rows of text and proves them on reading by a checksum kept in the database's
 * user version. A new file is built as a draft and renamed into place, and later changes go
 * through updateValues() in one transaction. Reading converts the rows back and computes the
 * checksum again from the result, so text and value must convert both ways without loss.
 */
#include "engine/sqlite/ValueTable.h"

#include "engine/Numbers.h"

#include <array>
#include <cstdint>
#include <filesystem>

namespace engine::sqlite {

namespace {

/// In the order of `Store::Value`.
constexpr std::array<std::string_view, 5> TypeNames{"int", "bool", "float", "double", "string"};

struct AsText {
    std::string operator()(const std::string& text) const { return text; }
    std::string operator()(bool flag) const { return flag ? "1" : "0"; }
    // The text must parse back to the same number, or a sound file would fail its checksum.
    template <class Number> std::string operator()(Number number) const { return shortestText(number); }
};

/// A garbled row gives some value, which the checksum then rejects.
Store::Value valueOf(std::string_view type, const std::string& text) {
    if (type == "int") return parseNumber<int>(text).value_or(0);
    if (type == "bool") return text == "1";
    if (type == "float") return parseNumber<float>(text).value_or(0);
    if (type == "double") return parseNumber<double>(text).value_or(0);
    // An unknown type also ends here, and is then summed as "string", not under the name in the
    // row.
    return text;
}

/// FNV-1a, as the signed number that SQLite keeps.
std::string checksumOf(const Store::Values& values) {
    std::uint32_t hash = 2166136261U;
    const auto mix = [&](std::string_view text) {
        // Without the cast, a byte above 127 would be sign-extended where char is signed, and the
        // sum would differ between platforms.
        for (const char byte : text) hash = (hash ^ static_cast<unsigned char>(byte)) * 16777619U;
    };
    // The sum depends on the order of the entries, so equal values must be walked in the same
    // order when written and when read.
    for (const auto& [key, value] : values) {
        mix(key);
        mix(TypeNames[value.index()]);
        mix(std::visit(AsText{}, value));
    }
    // A hash of 4294967295 becomes "-1". With no values the result is "-2128831035", so a user
    // version of 0 does not pass for an empty store.
    return std::to_string(static_cast<std::int32_t>(hash));
}

// No journal is needed while filling a draft that is deleted on failure. The switch to WAL comes
// last and is recorded in the file, so later connections use it too. The connection closes on
// return, before the draft is renamed.
void writeFreshFile(const std::string& file, const Store::Values& values) {
    Database database = Database::openToWrite(file);
    database.run("PRAGMA journal_mode = OFF");
    database.run("CREATE TABLE store (key TEXT PRIMARY KEY, type TEXT, value TEXT) WITHOUT ROWID");
    Store::Keys all;
    for (const auto& [key, value] : values) all.insert(key);
    updateValues(database, values, all);
    database.run("PRAGMA journal_mode = WAL");
}

} // namespace

void createValueFile(const std::string& file, const Store::Values& values) {
    const std::string draft = file + ".new";
    std::error_code error;
    // In a leftover draft the table could exist already, and creating it would fail.
    std::filesystem::remove(draft, error);
    try {
        writeFreshFile(draft, values);
    } catch (...) {
        // A draft that failed, perhaps for want of space, would take up what the player frees for the next try.
        std::filesystem::remove(draft, error);
        throw;
    }
    // A log left by an earlier file of this name would be replayed into the new one.
    std::filesystem::remove(logOf(file), error);
    std::filesystem::rename(draft, file, error);
    // Callers catch Error, so the error code is turned into one, its message being taken before
    // remove() overwrites it.
    if (error) {
        const std::string why = error.message();
        std::filesystem::remove(draft, error);
        throw Error(why);
    }
}

Store::Values readValueFile(const std::string& file) {
    Database database = Database::openToRead(file);
    const auto answers = [&](const std::string& question, const std::string& expected) {
        // Exactly one row of one column must match, so a list of several problems fails as well.
        return database.run(question) == std::vector<Database::Row>{{expected}};
    };
    if (!answers("PRAGMA integrity_check", "ok")) throw Damage("its pages are inconsistent");

    Store::Values values;
    for (const Database::Row& row : database.run("SELECT key, type, value FROM store")) {
        values.emplace(row[0], valueOf(row[1], row[2]));
    }
    if (!answers("PRAGMA user_version", checksumOf(values))) throw Damage("its checksum is wrong");
    return values;
}

// `changed` must name each key whose row differs from `values`, or the new checksum will not match
// the table. If a statement throws, the transaction stays open until the caller drops the
// connection.
void updateValues(Database& database, const Store::Values& values, const Store::Keys& changed) {
    database.run("BEGIN IMMEDIATE");
    for (const std::string& key : changed) {
        if (const auto found = values.find(key); found != values.end()) {
            const Store::Value& value = found->second;
            // An int 3 under "level" becomes the row ("level", "int", "3").
            database.run("REPLACE INTO store VALUES (?, ?, ?)",
                         {key, TypeNames[value.index()], std::visit(AsText{}, value)});
        } else {
            database.run("DELETE FROM store WHERE key = ?", {key});
        }
    }
    database.run("PRAGMA user_version = " + checksumOf(values));
    database.run("COMMIT");
}

} // namespace engine::sqlite
