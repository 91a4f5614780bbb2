#pragma once

#include "driver/Autoplay.h"

// What a player does who, unlike the monkey, wants to get somewhere. Each throws CommandError if he cannot.

namespace kickvolt {

/// Plays the running match to its result panel, or for that many frames. Most of each half is cut from the clock.
void playInAHurry(Driver& driver, long frames = AutoplayFrameLimit);

/// Tries the buttons, the back key, taps and waiting until another screen runs.
void leaveScreen(Driver& driver);

/// Leaves screen after screen, so that a ring of screens with no way out shows too.
void returnToTitle(Driver& driver);

} // namespace kickvolt
