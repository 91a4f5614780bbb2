#pragma once

namespace kickvolt {

class Driver;

/// Makes that many random inputs, mostly taps on buttons. It ends in the foreground and never quits the game.
void playAtRandom(Driver& driver, int inputs);

} // namespace kickvolt
