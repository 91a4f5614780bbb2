/*
 * Checks how the game starts: which starts are refused and how the player is told, what window
 * size and first screen the arguments lead to, where saves are kept and which language is chosen.
 * Tests that depend on the process environment change it through ScopedEnvironment, which has to
 * be alive before the code under test reads a variable and puts the old values back at the end of
 * its scope. The tests of the modes and of the desktop entry share firstScreenOf, which parses a
 * command line, launches a test game with the resulting options and returns the scene and tune it
 * finds.
 */
#include "desktop/Start.h"
#include "desktop/DesktopGame.h"
#include "desktop/Folders.h"
#include "desktop/GameWindow.h"
#include "desktop/Options.h"
#include "engine/SaveFile.h"
#include "foundation/Keys.h"
#include "foundation/Sounds.h"
#include "support/TestGame.h"

#include <cstdlib>
#include <fstream>
#include <gmock/gmock.h>
#include <map>
#include <optional>
#include <sstream>

namespace kickvolt {
namespace {

using testing::HasSubstr;

/// Sets variables of the environment for as long as it lives; a null value unsets one.
class ScopedEnvironment {
public:
    // Each old value is saved before its variable is changed, and the map's unique names mean that
    // no variable is saved twice.
    explicit ScopedEnvironment(const std::map<std::string, const char*>& values) {
        for (const auto& [name, value] : values) {
            const char* old = std::getenv(name.c_str());
            // The text is copied, because the pointer from getenv may no longer be valid once the
            // variable is set again.
            saved.emplace(name, old ? std::optional<std::string>(old) : std::nullopt);
            put(name, value);
        }
    }
    ScopedEnvironment(const ScopedEnvironment&) = delete;
    ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;
    ~ScopedEnvironment() {
        // A variable that was unset before is unset again, not left as an empty string, since code
        // that reads it can tell the two apart.
        for (const auto& [name, value] : saved) put(name, value ? value->c_str() : nullptr);
    }

private:
    static void put(const std::string& name, const char* value) {
        if (value) {
            setenv(name.c_str(), value, 1);
        } else {
            unsetenv(name.c_str());
        }
    }

    // The values from before, by variable name; nullopt stands for one that was not set.
    std::map<std::string, std::optional<std::string>> saved;
};

// Each refused start must return its status and log its reason. In these cases a bad option gives
// status 2 and only the log, while a folder that fails later gives status 1 and the box as well.
TEST(Start, IsRefusedBeforeAnyWindowOpensAndSaysWhy) {
    const TemporaryFolder scratch;
    const std::string file = scratch.path() + "/kickvolt";
    // The temporary stream closes at the end of this statement, so the file exists on disk before
    // any start meets it.
    std::ofstream(file) << "not a folder";
    // Held for the whole test, so that the case which names this folder finds it taken. It is
    // declared after the scratch folder and so is released before that folder goes.
    const FolderLock otherCopy(scratch.path() + "/saves");
    // Without a display, a window that opened too soon would end the start with another reason.
    const ScopedEnvironment environment(
        {{"DISPLAY", nullptr}, {"WAYLAND_DISPLAY", nullptr}, {"SDL_VIDEODRIVER", nullptr}});

    struct Case {
        std::vector<std::string> options;
        int status;
        std::string reason;
        // Whether the reason is also handed to the callback of runGame, not just logged.
        bool toldInBox;
        /// Where the default folder is made.
        std::string dataHome{};
    };
    // The reason names the file that is in the way, not the path as given: with "/saves" or a bare
    // slash after the file's name, the message still ends the path at the file.
    const Case cases[] = {
        {{"--data-dir", ""}, 2, "--data-dir: expected the name of a folder, not an empty one", false},
        {{"--data-dir", file}, 2, file + " is not a folder", false},
        {{"--data-dir", file + "/"}, 2, file + " is not a folder", false},
        {{"--data-dir", file + "/saves"}, 2, file + " is not a folder", false},
        {{"--mode", "league"}, 2, "--mode: league not in {campaign,two-player}", false},
        {{"--mode", "campaign", "--data-dir", otherCopy.folder()},
         1,
         "another copy of the game is already running on " + otherCopy.folder(),
         true},
        // The default folder is a file, and lies in one.
        {{}, 1, file + " is not a folder", true, scratch.path()},
        {{}, 1, file + " is not a folder", true, file},
    };
    for (const Case& start : cases) {
        // With the scratch folder as data home, the default folder is its "kickvolt", which is the
        // file made above; with the file itself as data home, the default folder would lie inside
        // it.
        const ScopedEnvironment dataHome(std::map<std::string, const char*>{{"XDG_DATA_HOME", start.dataHome.c_str()}});
        std::vector<const char*> arguments{"kickvolt"};
        for (const std::string& option : start.options) arguments.push_back(option.c_str());
        std::vector<std::string> told;
        // Capturing has to end before the checks below, so that their own output is not swallowed
        // and the next case can start a new capture.
        testing::internal::CaptureStderr();
        const int status = runGame(static_cast<int>(arguments.size()), arguments.data(),
                                   [&](std::string_view why) { told.emplace_back(why); });
        const std::string logged = testing::internal::GetCapturedStderr();

        SCOPED_TRACE(testing::PrintToString(start.options) + " in " + start.dataHome);
        EXPECT_EQ(status, start.status);
        EXPECT_THAT(logged, HasSubstr(start.reason));
        // The log may hold more than the reason, but the box must get exactly the reason, once, or
        // nothing at all.
        EXPECT_EQ(told, start.toldInBox ? std::vector{start.reason} : std::vector<std::string>{});
    }
}

// Both sides must lie from 120 to 8192, limits included: 120x120 and 8192x8192 pass, while 119 as
// a width or 8193 as a height is enough to refuse the size.
TEST(Start, TakesAWindowSizeWhoseSidesAreEachFromTheLeastToTheLargest) {
    const std::pair<const char*, std::optional<Size>> cases[] = {
        {"120x120", Size{120, 120}},  {"8192x8192", Size{8192, 8192}}, {"1920x1080", Size{1920, 1080}},
        {"119x720", std::nullopt},    {"1280x8193", std::nullopt},     {"1280", std::nullopt},
        {"1280x720x2", std::nullopt}, {"wide", std::nullopt},
    };
    for (const auto& [size, taken] : cases) {
        const char* const argv[] = {"kickvolt", "--size", size};
        Options options;
        const std::optional<int> status = parseOptions(Program::Game, std::ssize(argv), argv, options);
        // No status means that the start may go on; 2 is the exit status for a bad option. The
        // parsed size is compared only where one was accepted.
        EXPECT_EQ(status, taken ? std::nullopt : std::optional(2)) << size;
        if (taken) {
            EXPECT_EQ(options.screen, *taken) << size;
        }
    }
}

// The size asked for is 640 x 360, so a full-screen start that ignored the screen would show in
// the launch size as well as in the captured picture.
TEST(Start, AFullScreenStartCoversTheScreen) {
    // SDL's window without a display has a screen of its own, of 1024 x 768.
    const ScopedEnvironment headless({{"SDL_VIDEODRIVER", "dummy"}, {"SDL_RENDER_DRIVER", "software"}});
    for (const bool fullscreen : {false, true}) {
        const Options options{.screen = {640, 360}, .assetFolder = KICKVOLT_ASSETS, .fullscreen = fullscreen};
        Window window(gameWindow(options));
        // The game is built after the window, because it has to draw at the size the window really
        // got, which in full screen is not the size in the options.
        const TestGame game({.screen = window.launchSize()});
        // The window appears with its first picture.
        window.present();
        const Bitmap shown = window.capture();
        const Size expected = fullscreen ? Size{1024, 768} : options.screen;
        EXPECT_EQ(window.launchSize(), expected) << "full screen " << fullscreen;
        EXPECT_EQ(shown.width, expected.width) << "full screen " << fullscreen;
        EXPECT_EQ(shown.height, expected.height) << "full screen " << fullscreen;
    }
}

struct FirstScreen {
    std::string scene;
    /// The tune that is playing on it.
    std::string music;
};

/// The screen that the game opens first, started with these arguments, the program's name first, as `main` has them.
FirstScreen firstScreenOf(const std::vector<std::string>& arguments) {
    // These pointers borrow the text of the arguments, which the caller keeps alive until this
    // function returns.
    std::vector<const char*> argv;
    argv.reserve(arguments.size());
    for (const std::string& argument : arguments) argv.push_back(argument.c_str());
    Options options;
    // A failed parse is reported but does not stop the function, so the caller still gets a screen
    // to compare.
    EXPECT_EQ(parseOptions(Program::Game, static_cast<int>(argv.size()), argv.data(), options), std::nullopt);
    TestGame game(options);
    game.game.launch();
    // Both values are copied into the result before the game is destroyed at the end of the
    // function.
    return {game.sceneName(), game.music};
}

// A new player's campaign begins with its opening, and two players begin by choosing their formations.
constexpr auto Logo = "LogoScene";
constexpr auto Campaign = "OpeningScene";
constexpr auto TwoPlayers = "FormationScene";

// The last argument labels a failure: the mode where one is given, otherwise the program's name.
TEST(Start, EachModeOpensItsOwnFirstScreen) {
    const std::pair<std::vector<std::string>, std::string> cases[] = {
        {{"kickvolt"}, Logo},
        {{"kickvolt", "--mode", "campaign"}, Campaign},
        {{"kickvolt", "--mode", "two-player"}, TwoPlayers},
    };
    for (const auto& [arguments, screen] : cases) {
        const FirstScreen first = firstScreenOf(arguments);
        EXPECT_EQ(first.scene, screen) << arguments.back();
        // The intro starts the menus' tune, and a mode, which skips the intro, starts it itself.
        EXPECT_EQ(first.music, screen == Logo ? "" : MenuMusic) << arguments.back();
    }
}

/// The command of each group of the desktop entry, by the group's name, split into its arguments.
std::map<std::string, std::vector<std::string>> commandsOf(const std::string& desktopEntry) {
    // A group gets an entry only with the first word of its command, so a group without an Exec
    // line is missing from the map.
    std::map<std::string, std::vector<std::string>> commands;
    std::ifstream file(desktopEntry);
    EXPECT_TRUE(file) << desktopEntry;
    std::string group;
    for (std::string line; std::getline(file, line);) {
        // Keeps what stands between the brackets: in "[Desktop Entry]" the closing one is at index
        // 14, so 13 characters are taken from index 1. The name holds until the next heading.
        if (line.starts_with('[')) group = line.substr(1, line.find(']') - 1);
        // Matching from the start of the line leaves out keys that merely end in the same word,
        // such as TryExec.
        if (!line.starts_with("Exec=")) continue;
        // Splits at white space alone, so quotes in a command would stay part of its words. The
        // first word is the program's name, which firstScreenOf expects in front.
        std::istringstream words(line.substr(line.find('=') + 1));
        for (std::string word; words >> word;) commands[group].push_back(word);
    }
    return commands;
}

TEST(Start, EachActionOfTheMenuEntryOpensTheModeThatItNames) {
    const std::map<std::string, std::string> screens{
        {"Desktop Entry", Logo},
        {"Desktop Action campaign", Campaign},
        {"Desktop Action two-player", TwoPlayers},
    };
    const auto commands = commandsOf(DESKTOP_ENTRY);
    // With equal counts, finding each expected group below also proves that the entry has no other
    // group with a command.
    ASSERT_EQ(commands.size(), screens.size());
    for (const auto& [group, screen] : screens) {
        // Stops here with the group's name; the lookup below would throw on a missing one.
        ASSERT_TRUE(commands.contains(group)) << group;
        EXPECT_EQ(firstScreenOf(commands.at(group)).scene, screen) << group;
    }
}

// An absolute XDG_DATA_HOME is enough without HOME. Unset, empty or relative, as "data" is, it
// gives way to .local/share under HOME.
TEST(Start, KeepsTheSavesInTheUsersDataFolder) {
    struct Case {
        const char* dataHome;
        const char* home;
        std::string folder;
    };
    const Case cases[] = {
        {"/data", "/home/player", "/data/kickvolt"},
        {"/data", nullptr, "/data/kickvolt"},
        // Where the variable is of no use, the usual desktop's folder.
        {nullptr, "/home/player", "/home/player/.local/share/kickvolt"},
        {"", "/home/player", "/home/player/.local/share/kickvolt"},
        {"data", "/home/player", "/home/player/.local/share/kickvolt"},
    };
    for (const Case& user : cases) {
        const ScopedEnvironment environment({{"XDG_DATA_HOME", user.dataHome}, {"HOME", user.home}});
        EXPECT_EQ(userDataFolder(), user.folder) << (user.dataHome ? user.dataHome : "unset");
    }
    // With neither variable of use there is no folder to fall back on, so the call must throw. The
    // cast gives both list elements the same type, which the loop needs.
    for (const char* home : {static_cast<const char*>(nullptr), ""}) {
        const ScopedEnvironment environment({{"XDG_DATA_HOME", nullptr}, {"HOME", home}});
        EXPECT_THROW(userDataFolder(), std::runtime_error) << (home ? home : "unset");
    }
}

TEST(Start, TheGameKeepsItsSavesUnderTheLockThatItIsHanded) {
    const TemporaryFolder scratch;
    const std::string saves = scratch.path() + "/saves";
    {
        // The lock moves into the game and lasts as long as it does, so a second lock on the
        // folder must fail inside this block.
        DesktopGame game({.assetFolder = KICKVOLT_ASSETS}, FolderLock(saves));
        EXPECT_THROW(FolderLock{saves}, std::runtime_error);
        keys::Gold.set(5);
        game.engine.runFrame();
    }
    // The end of the first game must have freed the folder. This lock is a temporary, gone after
    // the statement, so the next game can take the folder.
    EXPECT_NO_THROW(FolderLock{saves});
    DesktopGame game({.assetFolder = KICKVOLT_ASSETS}, FolderLock(saves));
    // The 5 was set in the first game, so the second can only have it from the saves in the
    // folder.
    EXPECT_EQ(keys::Gold.get(), 5);
}

// LC_ALL goes before LC_MESSAGES, and that before LANG; an empty variable counts as unset. From
// the list "pt_BR:ja_JP:ko" the first language the game has is ja, while "de:fr" ends in English
// even though LANG names Japanese.
TEST(Start, SpeaksTheFirstLanguageOfThePlayersThatTheGameHas) {
    struct Case {
        std::map<std::string, std::string> variables;
        std::string language;
    };
    const Case cases[] = {
        {{}, "en"},
        {{{"LANG", "ja_JP.UTF-8"}}, "ja"},
        {{{"LC_ALL", "ko_KR.UTF-8"}, {"LC_MESSAGES", "ja_JP"}, {"LANG", "ja_JP.UTF-8"}}, "ko"},
        {{{"LC_ALL", ""}, {"LC_MESSAGES", "ja_JP"}, {"LANG", "ko_KR.UTF-8"}}, "ja"},
        {{{"LANG", "de_DE.UTF-8"}}, "en"},
        // A list of preferences takes the place of the locale's language.
        {{{"LANGUAGE", "fr:ko"}, {"LANG", "fr_FR.UTF-8"}}, "ko"},
        {{{"LANGUAGE", "pt_BR:ja_JP:ko"}, {"LANG", "ko_KR.UTF-8"}}, "ja"},
        {{{"LANGUAGE", "de:fr"}, {"LANG", "ja_JP.UTF-8"}}, "en"},
        {{{"LANGUAGE", ""}, {"LANG", "ko_KR.UTF-8"}}, "ko"},
        {{{"LANGUAGE", "ja"}, {"LANG", "C.UTF-8"}}, "ja"},
        // Except in the C locale, where no list applies.
        {{{"LANGUAGE", "ja"}, {"LC_ALL", "C"}, {"LANG", "ko_KR.UTF-8"}}, "en"},
        {{{"LANGUAGE", "ja"}, {"LANG", "POSIX"}}, "en"},
        {{{"LANGUAGE", "ja"}}, "en"},
    };
    for (const Case& environment : cases) {
        // Stands in for getenv, so the real environment plays no part: a variable missing from the
        // case gives null, and an empty one gives an empty string. The pointers stay valid as long
        // as the cases do.
        const auto variable = [&](const char* name) -> const char* {
            const auto found = environment.variables.find(name);
            return found == environment.variables.end() ? nullptr : found->second.c_str();
        };
        EXPECT_EQ(localeLanguage(variable), environment.language) << testing::PrintToString(environment.variables);
    }
}

} // namespace
} // namespace kickvolt
