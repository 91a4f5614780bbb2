#pragma once

namespace kickvolt {

class Driver;

/// A moment in the background.
void leaveAndReturn(Driver& driver);

/// Makes one random input. It may leave a finger down, but never quits the game.
void actAtRandom(Driver& driver);

/// Makes that many random inputs, mostly taps on buttons. It ends in the foreground and never quits the game.
void playAtRandom(Driver& driver, int inputs);

} // namespace kickvolt
