/*
 * Runs the game with refusals shown in a message box, and logs a standard exception that still
 * escapes.
 */
#include "desktop/Start.h"
#include "engine/Log.h"

#include <cstdlib>
#include <exception>

int main(int argc, char** argv) try {
    return kickvolt::runGame(argc, argv, kickvolt::refuseInBox);
} catch (const std::exception& error) {
    engine::logError("kickvolt: %s", error.what());
    return EXIT_FAILURE;
}
