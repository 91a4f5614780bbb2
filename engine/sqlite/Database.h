#pragma once

#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

struct sqlite3;

namespace engine::sqlite {

struct Error : std::runtime_error {
    using runtime_error::runtime_error;
};

/// The fault lies in the file's contents, rather than in the disk or the right to use it.
struct Damage : Error {
    using Error::Error;
};

/// One connection. Every failure throws an Error, and closing undoes an unfinished transaction.
class Database {
public:
    using Row = std::vector<std::string>;

    /// Makes the file if there is none.
    static Database openToWrite(const std::string& file);
    /// Changes and makes no file, so it works on a read-only disk and leaves a damaged file as it is.
    static Database openToRead(const std::string& file);

    /// Runs one statement, with `texts` for its parameters.
    std::vector<Row> run(const std::string& sql, std::initializer_list<std::string_view> texts = {});

private:
    Database(const std::string& name, int flags);
    void check(int result) const;

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection;
};

/// The write-ahead log, which holds a database's latest commits until it is closed.
inline std::string logOf(const std::string& file) {
    return file + "-wal";
}

} // namespace engine::sqlite
