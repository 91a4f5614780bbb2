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

/// Keeps other copies of the game out of a folder while it lives. The system lifts the lock when the process
/// dies, and locking the folder itself needs no right to write.
class FolderLock {
public:
    /// Makes the folder if need be. Throws std::runtime_error, worded for the player, if another copy has the
    /// folder or the path cannot be a folder. A folder that cannot be made or read is left to the first write.
    explicit FolderLock(std::string folder);
    FolderLock(FolderLock&& other) noexcept;
    FolderLock& operator=(FolderLock&&) = delete;
    ~FolderLock();

    const std::string& folder() const { return path; }

private:
    std::string path;
    int descriptor = -1;
};

/// The file that stands where `folder` or one of the folders that hold it should be, or nothing if there is none.
std::string fileInTheWay(const std::string& folder);

/// The store that is kept in the locked folder, which it holds from then on. A commit has reached the system
/// when it returns, so it survives a killed process, but it does not wait for the drive.
std::unique_ptr<Store> openSaveFile(FolderLock folder, SaveTroubleHandler onTrouble);

/// Replaces the file whole, or leaves it as it was and gives false.
bool writeSnapshot(const std::string& file, const Store::Values& values);

/// Nothing if the file is missing, unreadable or damaged.
std::optional<Store::Values> readSnapshot(const std::string& file);

} // namespace engine
