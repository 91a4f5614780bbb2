#pragma once

#include "driver/Driver.h"
#include "engine/Sprite.h"

#include <gmock/gmock.h>

namespace kickvolt {

/// The whole game, headless, with its real assets and the offline activity.
///
/// It starts on an empty scene with an empty store in memory, so that a test can store what it needs and
/// then `run("open TitleScene")`, `show` a scene of its own or `game.launch()`. The test fails if an asset
/// was missing. Only one can exist at a time.
class TestGame {
public:
    /// Give `options` a data folder to use a real save file.
    explicit TestGame(const Options& options = {});
    TestGame(const TestGame&) = delete;
    TestGame& operator=(const TestGame&) = delete;
    ~TestGame();

    /// Runs driver commands, one a line, and gives the last one's reply. An error fails the test and ends the script.
    std::string run(std::string_view script);
    /// Whether the command is refused.
    bool fails(std::string_view command) { return driver.execute(command).failed; }
    void wait(int frames) { driver.wait(frames); }

    /// Puts the scene on stage.
    template <class T> Shared<T> show(Shared<T> scene) {
        director().replaceScene(scene);
        wait(1);
        return scene;
    }

    /// The running scene. Throws std::bad_cast if it is no T.
    template <class T = Scene> T& scene() const { return dynamic_cast<T&>(*director().scene()); }
    /// Such as "TitleScene".
    std::string sceneName() const;
    /// Of the visible labels of the running scene.
    std::vector<std::string> texts() const;
    /// The topmost visible sprite of the running scene that shows the image, or null.
    static Shared<Sprite> spriteOf(std::string_view image);
    /// Every visible sprite under `root` that shows the image, front to back.
    static std::vector<Shared<Sprite>> spritesOf(std::string_view image, const Shared<Node>& root);
    static std::vector<Shared<Sprite>> spritesOf(std::string_view image) {
        return spritesOf(image, director().scene());
    }
    /// Where the node lies on the canvas.
    static Rect onCanvas(const Node& node) { return node.toCanvas().bounds(Rect::of(node.size())); }

    /// Every effect played so far, by path.
    std::vector<std::string> sounds;
    /// The tune that is playing; empty if there is none.
    std::string music;
    /// Every call so far, as "name" or "name(argument)".
    std::vector<std::string> activityCalls;
    /// While this is off, calls are only recorded and give 0, so that a test can play the activity's part.
    bool activityAnswers = true;

    DesktopGame game;
    /// Sets the wall clock, and makes input without a script.
    Driver driver;
};

/// A fixture that is a TestGame with the default options.
class GameTest : public testing::Test, public TestGame {};

} // namespace kickvolt
