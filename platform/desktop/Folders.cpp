#include "desktop/Folders.h"

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

namespace kickvolt {
namespace {

namespace fs = std::filesystem;

/// The XDG rules have an empty or relative value ignored.
fs::path absolutePathIn(const char* variable) {
    const char* value = std::getenv(variable);
    return value && *value == '/' ? value : "";
}

} // namespace

std::string findAssetFolder() {
    const fs::path programFolder = fs::read_symlink("/proc/self/exe").parent_path();
    // Shared by the build folders of every preset in a checkout, and in share/ where the game is installed.
    const fs::path built = programFolder.parent_path() / "assets";
    const fs::path installed = programFolder.parent_path() / "share/kickvolt";
    for (const fs::path& folder : {built, installed}) {
        if (fs::exists(folder / "icon.png")) return folder;
    }
    // Only a build, which lies in its checkout, has the command that makes them.
    const bool isBuild = fs::exists(programFolder / "CMakeCache.txt");
    throw std::runtime_error("the assets are missing from " + built.string() + " and from " + installed.string() +
                             (isBuild ? "; ./play builds them" : ""));
}

std::string userDataFolder() {
    if (const fs::path data = absolutePathIn("XDG_DATA_HOME"); !data.empty()) return data / "kickvolt";
    if (const fs::path home = absolutePathIn("HOME"); !home.empty()) return home / ".local/share/kickvolt";
    throw std::runtime_error("HOME is not set; name a folder for the saves with --data-dir");
}

TemporaryFolder::TemporaryFolder() : folder(fs::temp_directory_path() / "kickvolt-XXXXXX") {
    if (!mkdtemp(folder.data())) throw std::runtime_error("cannot make the temporary folder " + folder);
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    fs::remove_all(folder, ignored);
}

} // namespace kickvolt
