/*
 * Feeds command lines to the driver of a test game and checks its replies along with their effect
 * on the game. Most tests put buttons or labels into the current scene, run a few commands
 * separated by line breaks, and then look at the reply, the recorded clicks or the clock.
 */
#include "support/TestGame.h"

#include "engine/Host.h"
#include "engine/Label.h"
#include "engine/Menu.h"
#include "foundation/DataManager.h"

#include <sstream>

namespace kickvolt {
namespace {

using testing::ElementsAre;

// Adds to the game fixture buttons that record their clicks, so a test can tell which one a
// command reached and in what order.
class DriverTest : public GameTest {
protected:
    // All these buttons show the same picture, by which the click command looks for them; only the
    // recorded name tells them apart.
    Shared<Button> addButton(std::string name, const Placement& placement) {
        auto button = makeButton({"icon.png"}, [this, name = std::move(name)] { clicked.push_back(name); });
        scene().add(makeMenu({placed(button, placement)}), placement.z);
        return button;
    }

    std::vector<std::string> clicked;
};

TEST_F(DriverTest, RepliesOnceToEachCommandAndReportsAnyFailure) {
    // The comment and the empty line get no reply. The string loses the spaces around it and the
    // carriage return, its quotes are escaped, and the invalid byte comes back as U+FFFD. The
    // unknown command makes the result false, yet the commands after it still run.
    std::istringstream script("# a comment\n\nset string Name  a \"b\"\xff \r\nget string Name\nfly\n"
                              "set float Skin 0.1\nget float Skin\nset bool FX 1\nget bool FX\nget int Unset\n"
                              "open TitleScene\nscene");
    std::ostringstream replies;
    EXPECT_FALSE(driver.runScript(script, replies));
    EXPECT_EQ(replies.str(), "ok\n\"a \\\"b\\\"\uFFFD\"\nerror: there is no command fly\n"
                             "ok\n0.1\nok\ntrue\n0\nok\n\"TitleScene\"\n");
}

TEST_F(DriverTest, AMalformedCommandHasNoEffect) {
    for (const char* command :
         {"wait", "wait -1", "wait 1x", "wait 1 2", "tap 1", "tap nan 1", "set int Gold 1.5", "set int Gold 5 5",
          "get list Gold", "open Nowhere", "click icon.png", "answer OK", "type Ann", "shot /no/such/folder/a.png"})
        EXPECT_TRUE(fails(command)) << command;
    // A refused command must not do part of its work: "wait 1x" runs no frame, and "set int Gold 5
    // 5" leaves Gold at 0.
    EXPECT_EQ(driver.frames(), 0);
    EXPECT_EQ(run("get int Gold"), "0");
}

// Without a number the highest z wins, here "top". Numbers count from 0 from left to right: "half
// seen" at -20, "top" at 600, "right" at 1000. The hidden button and the one off screen are not
// counted, so 3 is out of range.
TEST_F(DriverTest, ClickFindsTheTopmostOrTheNthButtonThatCanBeSeen) {
    addButton("off screen", {.at = {-500, 300}, .z = 9});
    addButton("hidden", {.at = {300, 300}, .z = 9})->setVisible(false);
    addButton("top", {.at = {600, 300}, .z = 2});
    addButton("right", {.at = {1000, 300}});
    addButton("half seen", {.at = {-20, 300}});
    run("click icon.png\n click icon.png 0\n click icon.png 2");
    EXPECT_THAT(clicked, ElementsAre("top", "half seen", "right"));
    EXPECT_TRUE(fails("click icon.png 3"));
}

TEST_F(DriverTest, TextsAreThoseThatCanBeRead) {
    const auto label = [&](const char* text) { return scene().add(makeLabel(text, DataManager::getFont(), 20)); };
    label("two\nlines");
    label("hidden")->setVisible(false);
    label("faded")->setOpacity(Transparent);
    label("번개");
    EXPECT_EQ(run("texts"), R"(["two\nlines","번개"])");
}

// The press made before the background must not become a click on release, nor may the later tap.
// The half-second timer waits while the wall clock moves on two seconds, and fires once the game
// is back.
TEST_F(DriverTest, TheBackgroundStopsTheGameButNotTheClock) {
    addButton("button", {.at = {600, 300}});
    bool fired = false;
    scene().after(0.5f, [&] { fired = true; });
    run("press 600 300\n background\n release\n tap 600 300\n wait 115");
    EXPECT_FALSE(fired);
    EXPECT_THAT(clicked, testing::IsEmpty());
    EXPECT_EQ(wallClock(), Driver::StartOfTime + 2);
    EXPECT_EQ(run("foreground\n wait 30\n get int HomeButton"), "1");
    EXPECT_TRUE(fired);
}

// If the pause of the match held for the new screen too, the logo would never give way to the
// intro.
TEST_F(DriverTest, AScreenOpenedOverAPausedMatchRuns) {
    run("open GameScene\n back\n open LogoScene\n wait 300");
    EXPECT_EQ(sceneName(), "IntroScene");
}

// The button is scaled to a twentieth, so over 20 clicks show that the monkey aims at buttons and
// does not just tap at random. Each click asks the director to quit, and the game must still be
// running afterwards.
TEST_F(DriverTest, TheMonkeyPressesButtonsButNeverQuits) {
    const auto quit = makeButton({"icon.png"}, [this] {
        clicked.emplace_back("quit");
        director().quit();
    });
    scene().add(makeMenu({placed(quit, {.at = {600, 300}, .scale = 0.05f})}));
    run("monkey 100");
    EXPECT_GT(clicked.size(), 20);
    EXPECT_FALSE(director().isQuitting());
    EXPECT_TRUE(game.isInForeground());
}

} // namespace
} // namespace kickvolt
