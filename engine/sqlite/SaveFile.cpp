/*
 * Keeps a store's values in a database inside a locked folder, and reads and writes separate
 * snapshots. Opening takes the folder's lock, loads the values, then hands them to the Store
 * together with the disk object that writes later changes. Failures while saving or loading end in
 * a return value and a call to the trouble handler, whereas a folder that is in use or blocked by
 * a file throws.
 */
#include "engine/SaveFile.h"

#include "engine/Log.h"
#include "engine/sqlite/ValueTable.h"

#include <cerrno>
#include <fcntl.h>
#include <filesystem>
#include <sys/file.h>
#include <unistd.h>
#include <utility>

namespace engine {

namespace {

bool isThere(const std::string& file) {
    std::error_code unknown;
    return std::filesystem::exists(file, unknown);
}

class SaveFile : public Store::Disk {
public:
    SaveFile(FolderLock folder, SaveTroubleHandler handler)
        : lock(std::move(folder)), file(lock.folder() + "/save.db"), onTrouble(std::move(handler)) {}

    // When reading fails for a reason other than damage, the values stay empty and `mayWrite`
    // stays false, so each later write returns false without touching the file.
    Store::Values load() {
        Store::Values values;
        // Progress that could not be read may be sound, so it must not be written over.
        mayWrite = attempt([&] { values = readOrSetAside(); });
        // Connecting waits for the drive, which is better done now than in a frame.
        write(values, {});
        return values;
    }

    // After a failure the connection is gone, and the next call makes a new one. The keys of a
    // failed write must be passed again, because the checksum covers all of `values` but only the
    // rows in `changed` are written.
    bool write(const Store::Values& values, const Store::Keys& changed) override {
        return mayWrite && attempt([&] {
                   if (!database) connect(values);
                   sqlite::updateValues(*database, values, changed);
               });
    }

private:
    // A missing file gives no values and is no failure. Only Damage is handled here: other errors
    // pass on to attempt(), as does a rename that fails in setAside().
    Store::Values readOrSetAside() {
        try {
            if (isThere(file)) return sqlite::readValueFile(file);
        } catch (const sqlite::Damage& damage) {
            logDebug("%s is damaged: %s", file, damage.what());
            onTrouble(SaveTrouble::Damaged, setAside());
        }
        return {};
    }

    std::string setAside() const {
        std::string shelf;
        // If save.db.damaged-1 is taken, the next round tries save.db.damaged-2, so an earlier
        // damaged file is not replaced.
        for (int number = 1; shelf.empty() || isThere(shelf); ++number) shelf = format("%s.damaged-%d", file, number);
        std::filesystem::rename(file, shelf);
        // SQLite finds a log by its database's name, so the two must be renamed alike to stay a
        // pair.
        if (isThere(sqlite::logOf(file))) std::filesystem::rename(sqlite::logOf(file), sqlite::logOf(shelf));
        return shelf;
    }

    void connect(const Store::Values& values) {
        // Opening alone would make a file without the table. A new file gets all the values, not
        // just the changed ones.
        if (!isThere(file)) sqlite::createValueFile(file, values);
        database = sqlite::Database::openToWrite(file);
        // With a write-ahead log, a commit is then whole or absent even after a power cut, yet never waits.
        database->run("PRAGMA synchronous = NORMAL");
    }

    // Dropping the connection also undoes a half-done transaction. CannotWrite is reported once in
    // the object's life, and a failed read counts, since it bars writing.
    bool attempt(const std::function<void()>& work) {
        try {
            work();
            return true;
        } catch (const std::runtime_error& error) {
            logDebug("%s: %s", file, error.what());
            database.reset();
            if (!std::exchange(hasFailed, true)) onTrouble(SaveTrouble::CannotWrite, file);
            return false;
        }
    }

    // Comes before `file`, which is built from its folder. Being destroyed after `database`, it
    // holds the folder until the connection is closed.
    FolderLock lock;
    std::string file;
    SaveTroubleHandler onTrouble;
    std::optional<sqlite::Database> database;
    bool mayWrite = false;
    bool hasFailed = false;
};

} // namespace

// Only a file in the way or a lock held elsewhere throws. If the folder cannot be opened for
// another reason, the descriptor stays -1 and no lock is held.
FolderLock::FolderLock(std::string folder) : path(std::move(folder)) {
    std::error_code shownByTheFirstWrite;
    std::filesystem::create_directories(path, shownByTheFirstWrite);
    descriptor = open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0 && errno == ENOTDIR) {
        const std::string file = fileInTheWay(path);
        throw std::runtime_error((file.empty() ? path : file) + " is not a folder");
    }
    if (descriptor >= 0 && flock(descriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        // The destructor does not run for an object whose constructor throws.
        close(descriptor);
        throw std::runtime_error("another copy of the game is already running on " + path);
    }
}

// The source is left with -1, or its destructor would close the descriptor and release the lock.
FolderLock::FolderLock(FolderLock&& other) noexcept
    : path(std::move(other.path)), descriptor(std::exchange(other.descriptor, -1)) {}

FolderLock::~FolderLock() {
    if (descriptor >= 0) close(descriptor);
}

// For /a/b/c where /a/b is a file, /a/b/c is not found, so the search climbs and returns /a/b. It
// returns nothing if the nearest existing path is a folder.
std::string fileInTheWay(const std::string& folder) {
    // The nearest of the path's folders that is there tells: below it, nothing is.
    for (std::filesystem::path path = folder; !path.empty(); path = path.parent_path()) {
        std::error_code unknown;
        const std::filesystem::file_status status = std::filesystem::status(path, unknown);
        if (std::filesystem::exists(status)) return std::filesystem::is_directory(status) ? "" : path.string();
        // The root is its own parent, so the loop would not end without this.
        if (path == path.root_path()) break;
    }
    return "";
}

std::unique_ptr<Store> openSaveFile(FolderLock folder, SaveTroubleHandler onTrouble) {
    auto saveFile = std::make_unique<SaveFile>(std::move(folder), std::move(onTrouble));
    Store::Values values = saveFile->load();
    return std::make_unique<Store>(std::move(values), std::move(saveFile));
}

bool writeSnapshot(const std::string& file, const Store::Values& values) {
    try {
        sqlite::createValueFile(file, values);
        return true;
    } catch (const sqlite::Error& error) {
        logError("cannot write %s: %s", file, error.what());
        return false;
    }
}

// Damage is an Error too, so a damaged snapshot gives nullopt just as a missing one does, and is
// not set aside.
std::optional<Store::Values> readSnapshot(const std::string& file) {
    try {
        return sqlite::readValueFile(file);
    } catch (const sqlite::Error& error) {
        logDebug("cannot read %s: %s", file, error.what());
        return std::nullopt;
    }
}

} // namespace engine
