#include "engine/sqlite/Database.h"

#include "engine/Format.h"

#include <filesystem>
#include <sqlite3.h>

namespace engine::sqlite {

namespace {

std::string uriOf(std::string_view file) {
    std::string uri = "file:";
    for (const char letter : file) uri += format("%%%02X", int{static_cast<unsigned char>(letter)});
    return uri;
}

Database::Row currentRow(sqlite3_stmt* statement) {
    Database::Row row;
    for (int column = 0; column < sqlite3_column_count(statement); ++column) {
        const auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement, column));
        row.emplace_back(bytes, bytes + sqlite3_column_bytes(statement, column));
    }
    return row;
}

} // namespace

Database::Database(const std::string& name, int flags) : connection(nullptr, sqlite3_close) {
    sqlite3* opened = nullptr;
    const int result = sqlite3_open_v2(name.c_str(), &opened, flags | SQLITE_OPEN_URI, nullptr);
    connection.reset(opened);
    check(result);
    // A sole user needs no shared-memory file, whose mapping would crash the game on a full disk.
    run("PRAGMA locking_mode = EXCLUSIVE");
}

Database Database::openToWrite(const std::string& file) {
    return {uriOf(file), SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE};
}

Database Database::openToRead(const std::string& file) {
    // "immutable" would overlook a log, and without it SQLite would try to make one.
    std::error_code unknown;
    const bool hasLog = std::filesystem::exists(logOf(file), unknown);
    Database database(uriOf(file) + (hasLog ? "?vfs=unix-none" : "?immutable=1"), SQLITE_OPEN_READONLY);
    sqlite3_db_config(database.connection.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    return database;
}

std::vector<Database::Row> Database::run(const std::string& sql, std::initializer_list<std::string_view> texts) {
    sqlite3_stmt* statement = nullptr;
    check(sqlite3_prepare_v2(connection.get(), sql.c_str(), -1, &statement, nullptr));
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> owner(statement, sqlite3_finalize);

    int parameter = 0;
    for (const std::string_view text : texts) {
        check(sqlite3_bind_text(statement, ++parameter, text.data(), static_cast<int>(text.size()), nullptr));
    }

    std::vector<Row> rows;
    int result = SQLITE_OK;
    while ((result = sqlite3_step(statement)) == SQLITE_ROW) rows.push_back(currentRow(statement));
    check(result);
    return rows;
}

void Database::check(int result) const {
    if (result == SQLITE_OK || result == SQLITE_DONE) return;
    const char* reason = sqlite3_errmsg(connection.get());
    // Our statements are sound, so a plain error means that the file does not hold our table.
    if (result == SQLITE_CORRUPT || result == SQLITE_NOTADB || result == SQLITE_ERROR) throw Damage(reason);
    throw Error(reason);
}

} // namespace engine::sqlite
