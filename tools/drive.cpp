#include "desktop/Folders.h"
#include "driver/Driver.h"
#include "engine/Log.h"

#include <fstream>
#include <iostream>

namespace kickvolt {
namespace {

bool drive(Options options) {
    setVerboseLog(options.verbose);
    const TemporaryFolder scratch;
    if (options.dataFolder.empty()) options.dataFolder = scratch.path();
    options.assetFolder = findAssetFolder();

    DesktopGame game(options);
    Driver driver(game);
    game.launch();

    std::ifstream file(options.script);
    const bool succeeded = driver.runScript(options.script.empty() ? std::cin : file, std::cout);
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
