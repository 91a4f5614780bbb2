#pragma once

#include <functional>
#include <string_view>

namespace kickvolt {

/// Tells the player why the game cannot start, where they will see it.
using Refusal = std::function<void(std::string_view why)>;

/// The whole program: reads the command line, opens the window and plays until the player quits, then gives the
/// exit status. A start that fails before play is logged, told to `refuse`, and gives 1.
int runGame(int argc, const char* const* argv, const Refusal& refuse);

/// In the desktop's message box, which also reaches a player who started the game from a menu.
void refuseInBox(std::string_view why);

} // namespace kickvolt
