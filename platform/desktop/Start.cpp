/*
 * Sets up the game, plays it, and turns a failed start into a log line, a refusal and an exit
 * status. The locale and a random seed give the defaults, and the command line is read over them.
 * Folders, save lock, window and game follow in that order, since later steps use what earlier
 * ones found.
 */
#include "desktop/Start.h"

#include "desktop/Folders.h"
#include "desktop/GameWindow.h"
#include "engine/Log.h"

#include <cctype>
#include <cstdlib>
#include <exception>
#include <random>

namespace kickvolt {

namespace {

Options defaults() {
    return {.language = localeLanguage([](const char* name) { return std::getenv(name); }),
            .seed = std::random_device()()};
}

} // namespace

int runGame(int argc, const char* const* argv, const Refusal& refuse) {
    Options options = defaults();
    if (const auto status = parseOptions(Program::Game, argc, argv, options)) return *status;
    setVerboseLog(options.verbose);

    // Both outlive the try block because play needs them. The game is declared second, so it is
    // destroyed first, while its window still exists.
    std::unique_ptr<Window> window;
    std::unique_ptr<DesktopGame> game;
    try {
        options.assetFolder = findAssetFolder();
        if (options.dataFolder.empty()) options.dataFolder = userDataFolder();
        // Before the window, so that a copy which cannot have the saves shows none.
        std::optional<FolderLock> saves = lockSaves(options);
        window = std::make_unique<Window>(gameWindow(options));
        options.screen = window->launchSize();
        game = std::make_unique<DesktopGame>(options, std::move(saves), openSpeakers());
        game->launch();
    } catch (const std::exception& error) {
        logError("kickvolt: %s", error.what());
        refuse(error.what());
        return EXIT_FAILURE;
    }
    // Outside the try block, so an exception during play goes to the caller and not to `refuse`.
    playIn(*window, *game);
    return EXIT_SUCCESS;
}

void refuseInBox(std::string_view why) {
    // Turns a message such as "no display" into the sentence "No display."
    std::string sentence(why);
    if (!sentence.empty())
        sentence.front() = static_cast<char>(std::toupper(static_cast<unsigned char>(sentence.front())));
    showFailure("Kickvolt cannot start", sentence + ".");
}

} // namespace kickvolt
