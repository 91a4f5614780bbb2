#pragma once

#include "driver/Driver.h"

namespace kickvolt {

/// Any 27 seeds in a row cover every pairing of language, way to launch and shape of screen.
Options optionsOf(std::uint32_t seed, const std::string& dataFolder = {});

/// The game with its driver, from start-up to shutdown. It starts on an empty scene.
struct Sitting {
    explicit Sitting(const Options& options, Callback afterFrame = {});
    Sitting(const Sitting&) = delete;
    Sitting& operator=(const Sitting&) = delete;
    ~Sitting();

    DesktopGame game;
    Driver driver;
};

/// The class of the running screen.
std::string screenName();

/// Throws CommandError, which tells what is on screen, unless the condition holds.
void require(bool condition, std::string_view complaint);

/// Runs driver commands, one a line, and throws CommandError at the first that fails.
void perform(Driver& driver, std::string_view script);

/// Draws the frame without painting it, and requires that no asset has been missing.
void inspectPicture();

/// Any element, by the driver's dice.
template <class List> const auto& anyOf(Driver& driver, const List& list) {
    return list[driver.roll(std::size(list))];
}

inline bool oneIn(Driver& driver, int chances) {
    return driver.roll(chances) == 0;
}

} // namespace kickvolt
