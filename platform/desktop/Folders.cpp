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
    const fs::path prefix = fs::read_symlink("/proc/self/exe").parent_path().parent_path();
    for (const char* folder : {"assets", "share/kickvolt"}) {
        if (fs::exists(prefix / folder / "icon.png")) return prefix / folder;
    }
    throw std::runtime_error("the assets are missing from " + (prefix / "assets").string() + "; ./play builds them");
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
