#pragma once

#include <string>

namespace kickvolt {

// Each throws std::runtime_error, with a line for the player, if there is no such folder.

/// The assets that belong to the running program, built or installed, whatever the working directory.
std::string findAssetFolder();

/// Where the user's saves belong. It may not exist yet.
std::string userDataFolder();

/// A new, empty folder that goes, with all that is in it, when this object does.
class TemporaryFolder {
public:
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    const std::string& path() const { return folder; }

private:
    std::string folder;
};

} // namespace kickvolt
