/*
 * Builds the desktop game from the command line's options, feeds it commands from a script file or
 * standard input, and turns the result into the exit status.
 */
#include "desktop/Folders.h"
#include "desktop/GameWindow.h"
#include "driver/Driver.h"
#include "engine/Log.h"

#include <fstream>
#include <iostream>

namespace kickvolt {
namespace {

void showFrame(Window& window) {
    // Driver::execute catches CommandError alone, so this one leaves the script and ends in main.
    if (window.skipEvents() == Window::Presence::Closed) throw std::runtime_error("the window was closed");
    window.present();
}

bool drive(Options options) {
    setVerboseLog(options.verbose);
    // Declared first and so destroyed last, after the lock and the game that use its folder.
    std::optional<TemporaryFolder> scratch;
    if (options.dataFolder.empty()) options.dataFolder = scratch.emplace().path();
    options.assetFolder = findAssetFolder();

    std::optional<FolderLock> saves = lockSaves(options);
    std::optional<Window> window;
    if (options.showWindow) window.emplace(gameWindow(options));
    DesktopGame game(options, std::move(saves));
    Driver driver(game, window ? [&] { showFrame(*window); } : Callback{});
    game.launch();

    std::ifstream file(options.script);
    // An empty name means standard input, so only a named script has to open.
    if (!options.script.empty() && !file) throw std::runtime_error("cannot read " + options.script);
    const bool succeeded = driver.runScript(options.script.empty() ? std::cin : file, std::cout);
    // A missing asset fails the run even when each command succeeded.
    return succeeded && game.engine.missingAssets.empty();
}

} // namespace
} // namespace kickvolt

int main(int argc, char** argv) try {
    kickvolt::Options options;
    if (const auto status = parseOptions(kickvolt::Program::Driver, argc, argv, options)) return *status;
    return kickvolt::drive(options) ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const std::exception& error) {
    engine::logError("kickvolt-drive: %s", error.what());
    return EXIT_FAILURE;
}
