#pragma once

#include <string>

namespace kickvolt {

class Driver;
class GameScene;

/// A match that has not ended after this many frames counts as hung.
inline constexpr long AutoplayFrameLimit = 200'000;

/// Throws CommandError if another screen is running.
GameScene& runningMatch();

bool showsResult(const GameScene& match);

/// Does the one thing that a player would do next: takes his kick with a real drag, taps through the tutorial
/// and the intro, closes a popup, or else watches for a frame.
void playOn(Driver& driver);

/// The replies of `match` and `autoplay`.
std::string describeMatch(Driver& driver);
std::string autoplay(Driver& driver);

} // namespace kickvolt
