#pragma once

#include "foundation/Prelude.h"

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace kickvolt {

enum class LaunchMode { Campaign, TwoPlayers };

/// What --lang takes.
inline constexpr std::array<std::string_view, 3> Languages{"en", "ko", "ja"};

/// The bounds of each side of a window, in the desktop's units.
inline constexpr int ShortestSide = 120;
inline constexpr int LongestSide = 8192;

/// How one run of the game is set up. The defaults are those of a repeatable run.
struct Options {
    /// In the window's own units, or in pixels where there is no window.
    Size screen{1280, 720};
    std::string language = "en";
    std::uint32_t seed = 1;
    std::string assetFolder{};
    /// Where saves live. The game takes them from this folder's lock: see `lockSaves`.
    std::string dataFolder{};
    /// Without one, the game starts at its logo.
    std::optional<LaunchMode> mode{};
    /// Where the what's-new page comes from; without one, it is the bundled page.
    std::string newsHost{};
    bool fullscreen = false;
    bool verbose = false;

    // The script driver's own.
    bool showWindow = false;
    std::string script{};
};

/// Gives the value of a variable of the environment, or null if it is not set.
using Environment = std::function<const char*(const char* name)>;

/// The first language of the player's preferences that the game speaks, or "en", by the rules of any translated
/// program: the list in LANGUAGE, unless the locale is C, or else the locale's language.
std::string localeLanguage(const Environment& variable);

enum class Program { Game, Driver };

/// Reads the command line over the defaults in `options`. Gives an exit status if the program is to end
/// at once, having printed the help, the version or one line about a bad option.
std::optional<int> parseOptions(Program program, int argc, const char* const* argv, Options& options);

} // namespace kickvolt
