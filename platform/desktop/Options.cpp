/*
 * Fills an Options from the command line, and finds the player's language from the environment.
 * The caller sets the defaults first, and parsing replaces just what was typed. Both programs take
 * the shared options, and each adds its own to them. CLI11 runs the checks during the parse, and a
 * failed check becomes one logged line and an exit status.
 */
#include "desktop/Options.h"

#include "engine/Log.h"
#include "engine/Numbers.h"
#include "engine/SaveFile.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <string_view>

namespace kickvolt {
namespace {

constexpr int UsageError = 2;

// Text that is no number counts as 0, which lies below the shortest side, so one range check
// refuses both kinds of mistake. "720" gives 720, while "100" fails because the least is 120.
float parseSide(std::string_view text) {
    const int side = parseNumber<int>(text).value_or(0);
    if (side < ShortestSide || side > LongestSide)
        throw CLI::ValidationError("--size", format("expected WxH, each from %d to %d", ShortestSide, LongestSide));
    return static_cast<float>(side);
}

// "1280x720" is cut at the x into 1280 and 720. Without an x the whole text is the width, and the
// height is empty and therefore refused.
Size parseSize(std::string_view text) {
    const std::size_t cross = text.find('x');
    return {parseSide(text.substr(0, cross)), parseSide(cross == std::string_view::npos ? "" : text.substr(cross + 1))};
}

/// A slip such as an unset variable must not play on the player's own saves, nor on no saves at all. A folder
/// that is not there yet is made.
std::string checkDataFolder(const std::string& path) {
    if (path.empty()) return "expected the name of a folder, not an empty one";
    if (const std::string file = fileInTheWay(path); !file.empty()) return file + " is not a folder";
    // CLI11 takes an empty string as a pass and any other as the error to report.
    return "";
}

// An unset variable and an empty one look the same to the callers. The test is needed because a
// string_view must not be made from null.
std::string_view valueOf(const Environment& variable, const char* name) {
    const char* value = variable(name);
    return value ? value : "";
}

/// The locale of texts: the first of its variables that is set, or the C locale.
std::string_view messageLocale(const Environment& variable) {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        if (const std::string_view value = valueOf(variable, name); !value.empty()) return value;
    }
    return "C";
}

/// Such as "ko" for "ko_KR.UTF-8".
std::string_view languageOf(std::string_view locale) {
    // With none of these marks, as in "ko", the search gives npos and substr keeps the whole text.
    return locale.substr(0, locale.find_first_of("_.@"));
}

bool isSpoken(std::string_view language) {
    return std::find(Languages.begin(), Languages.end(), language) != Languages.end();
}

// The options are bound by reference and written during the parse, so `options` must live until
// the parse is over.
void addSharedOptions(CLI::App& app, Options& options) {
    app.set_version_flag("--version", "Kickvolt " KICKVOLT_VERSION);
    app.add_option_function<std::string>(
           "--size", [&](const std::string& text) { options.screen = parseSize(text); }, "Screen size (1280x720)")
        ->option_text("WxH");
    app.add_option("--lang", options.language, "Language")
        ->check(CLI::IsMember(std::vector<std::string>(Languages.begin(), Languages.end())))
        ->option_text("en|ko|ja");
    const auto setMode = [&](const std::string& name) {
        // The check below lets two names through, so a name other than "campaign" can only be
        // "two-player".
        options.mode = name == "campaign" ? LaunchMode::Campaign : LaunchMode::TwoPlayers;
    };
    app.add_option_function<std::string>("--mode", setMode, "Start the campaign, or two players on one screen")
        ->check(CLI::IsMember({"campaign", "two-player"}))
        ->option_text("campaign|two-player");
    app.add_option("--news-host", options.newsHost, "Host of the what's-new page (a bundled page)")
        ->option_text("HOST");
    app.add_option("--data-dir", options.dataFolder, "Folder of the saves")->check(checkDataFolder)->option_text("DIR");
    app.add_option("--seed", options.seed, "Seed of every random draw")->option_text("N");
    app.add_flag("--verbose", options.verbose, "Print debug lines");
}

void addGameOptions(CLI::App& app, Options& options) {
    app.name("kickvolt")->description("Kickvolt: drag back, let go, and watch 22 amateurs run for the ball.");
    app.add_flag("--fullscreen", options.fullscreen, "Start in full screen");
}

void addDriverOptions(CLI::App& app, Options& options) {
    app.name("kickvolt-drive")->description("Runs Kickvolt by commands, and replies to each on one line.");
    app.add_flag("--window", options.showWindow, "Show the game on screen, at its real speed");
    app.add_option("SCRIPT", options.script, "File of commands (standard input)")->check(CLI::ExistingFile);
}

} // namespace

std::string localeLanguage(const Environment& variable) {
    // The C locale promises the untranslated texts, whatever the list of preferences says.
    const std::string_view locale = messageLocale(variable);
    // Decided before LANGUAGE is read: LC_ALL=C with LANGUAGE=ko gives "en".
    if (locale == "C" || locale == "POSIX") return "en";
    const std::string_view list = valueOf(variable, "LANGUAGE");
    // Takes the entries in order of preference: "fr:ja_JP:ko" passes over "fr" and gives "ja". A
    // list that is set replaces the locale, so if it names no spoken language the answer is "en",
    // even where the locale is Korean.
    for (std::string_view rest = list.empty() ? locale : list; !rest.empty();) {
        const std::size_t colon = std::min(rest.find(':'), rest.size());
        const std::string_view language = languageOf(rest.substr(0, colon));
        if (isSpoken(language)) return std::string(language);
        // Skips the entry and its colon. The last entry has no colon, and the limit keeps the
        // count within the text, which leaves `rest` empty and ends the loop.
        rest.remove_prefix(std::min(colon + 1, rest.size()));
    }
    return "en";
}

std::optional<int> parseOptions(Program program, int argc, const char* const* argv, Options& options) {
    CLI::App app;
    addSharedOptions(app, options);
    (program == Program::Game ? addGameOptions : addDriverOptions)(app, options);
    try {
        app.parse(argc, argv);
        return std::nullopt;
    } catch (const CLI::Success& request) {
        // Help and version arrive here as exceptions, and exit() prints them. Success derives from
        // ParseError, so this handler has to stand before the general one.
        return app.exit(request);
    } catch (const CLI::ParseError& error) {
        logError("%s: %s (see --help)", app.get_name(), error.what());
        return UsageError;
    }
}

} // namespace kickvolt
