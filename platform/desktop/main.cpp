#include "desktop/Folders.h"
#include "desktop/GameWindow.h"
#include "engine/Log.h"

#include <cstdlib>

namespace kickvolt {
namespace {

/// Such as "ko" for "ko_KR.UTF-8". The variables rank as they do for any translated program.
std::string localeLanguage() {
    for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        const std::string locale = value ? value : "";
        if (!locale.empty()) return locale.substr(0, locale.find_first_of("_.@:"));
    }
    return "en";
}

void play(Options options) {
    setVerboseLog(options.verbose);
    options.assetFolder = findAssetFolder();
    if (options.dataFolder.empty()) options.dataFolder = userDataFolder();

    Window window(gameWindow(options));
    options.screen = window.launchSize();
    DesktopGame game(options, openSpeakers());
    game.launch();
    playIn(window, game);
}

} // namespace
} // namespace kickvolt

int main(int argc, char** argv) try {
    kickvolt::Options options{.language = kickvolt::localeLanguage(), .seed = std::random_device()()};
    if (const auto status = parseOptions(kickvolt::Program::Game, argc, argv, options)) return *status;
    kickvolt::play(options);
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    engine::logError("kickvolt: %s", error.what());
    return EXIT_FAILURE;
}
