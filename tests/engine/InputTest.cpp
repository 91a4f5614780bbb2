/*
 * Feeds presses, moves and releases to a bare engine and checks which layer, button or panel
 * answers. Several tests put a listener beneath the thing under test, so that one string shows
 * both the touches let through and, by their absence, those taken above it. The last tests start a
 * step earlier, with SDL events that Controls turns into touches or into changes of the window.
 */
#include "StageTest.h"

#include "engine/Format.h"
#include "engine/ScrollView.h"
#include "engine/sdl/Controls.h"
#include "engine/sdl/Objects.h"
#include "engine/sdl/Subsystem.h"

#include <cstdlib>

namespace engine {
namespace {

using Touches = StageTest;

// Swallows each touch that reaches it and notes how it goes on. Moves are not noted, so a drag
// reads like a tap: "began ended ".
struct Listener : Layer {
    Claim onTouchBegan(const Touch& /*touch*/) override {
        heard += "began ";
        return Claim::Swallow;
    }
    void onTouchEnded(const Touch& /*touch*/) override { heard += "ended "; }
    void onTouchCancelled() override { heard += "cancelled "; }

    std::string heard;
};

TEST_F(Touches, AButtonMayDestroyItsOwnMenu) {
    Weak<Menu> menu;
    std::string note;
    // The closure owns its string and reads it after the menu is gone. Were it destroyed along
    // with its button, the read would touch freed memory.
    const auto close = [&, captured = std::string(64, 'x')] {
        menu.lock()->remove();
        note = captured;
    };
    menu = scene->add(makeMenu({squareButton({50, 50}, close)}));
    tap({50, 50});
    EXPECT_EQ(note.size(), 64U);
    EXPECT_TRUE(menu.expired());
}

TEST_F(Touches, AMenuTakesOnlyTouchesOnLiveButtonsAndLeavesTheRestToItsParent) {
    int taps = 0;
    const auto listener = scene->add(std::make_shared<Listener>());
    // The button's centre lies at 200 + 2 * 50 = 300 on the canvas and it is 200 wide, so it spans
    // 200 to 400: 395 hits it and 405 misses.
    const auto panel = listener->add(makeSprite(), {.at = {200, 200}, .scale = 2, .z = -1});
    const auto button = squareButton({50, 50}, [&] { ++taps; });
    panel->add(makeMenu({button}))->setOpacity(Transparent);

    tap({395, 395});
    EXPECT_EQ(taps, 1);
    EXPECT_EQ(listener->heard, "");

    input().press({300, 300});
    input().release({405, 300});
    EXPECT_EQ(taps, 1) << "released beside the button";

    // A disabled button and a hidden panel each let one tap through, which gives the listener its
    // two pairs.
    button->setEnabled(false);
    tap({300, 300});
    button->setEnabled(true);
    panel->setVisible(false);
    tap({300, 300});
    EXPECT_EQ(taps, 1);
    EXPECT_EQ(listener->heard, "began ended began ended ");
}

TEST_F(Touches, AModalPanelCancelsTheTouchBeneathAndTakesAllInput) {
    const auto listener = scene->add(std::make_shared<Listener>());
    input().press({10, 10});
    // The listener still holds the touch here, so it has to hear of the cancellation now: the
    // release that follows no longer reaches it.
    director().showModal(std::make_shared<Scene>());
    input().release({10, 10});
    tap({10, 10});
    EXPECT_EQ(listener->heard, "began cancelled ");
}

TEST_F(Touches, ModalPanelsWaitTheirTurnAndEachTakesTapsWhenItsTurnComes) {
    std::string pressed;
    for (const char* name : {"first ", "second "}) {
        const auto panel = std::make_shared<Scene>();
        // The name is captured by value, because the loop variable is gone by the time a tap runs
        // the callback.
        panel->add(makeMenu({squareButton({50, 50}, [&pressed, name] {
            pressed += name;
            director().closeModal();
        })}));
        // The second call comes while the first panel is still up, so its panel has to queue.
        director().showModal(panel);
    }
    tap({50, 50});
    tap({50, 50});
    tap({50, 50});
    EXPECT_EQ(pressed, "first second ");
    EXPECT_EQ(director().modal(), nullptr);
}

TEST_F(Touches, AToggleAdvancesBeforeItCallsBack) {
    std::vector<int> seen;
    Shared<Toggle> toggle;
    toggle = std::make_shared<Toggle>(std::vector<ButtonFace>{{"icon.png"}, {"icon.png"}},
                                      [&] { seen.push_back(toggle->index()); });
    scene->add(makeMenu({toggle}));
    tap({1, 1});
    tap({1, 1});
    // Two faces, starting at index 0: the first tap advances to 1 and the second wraps to 0. A
    // callback made before the advance would see 0, then 1.
    EXPECT_EQ(seen, (std::vector{1, 0}));
}

TEST_F(Touches, AScrollViewGlidesOnSpringsBackAndLetsTouchesThrough) {
    const auto listener = scene->add(std::make_shared<Listener>());
    const auto content = makeLayer();
    // Content 2000 wide in a view of 1280 can scroll to 1280 - 2000 = -720 at most; beyond that it
    // has to spring back.
    content->setSize({2000, 400});
    const auto view = listener->add(std::make_shared<ScrollView>(Size{1280, 400}, content));
    float farthest = 0;
    view->setScrollCallback([&] { farthest = std::min(farthest, view->offset().x); });

    input().press({1000, 100});
    // A frame runs after each move of 60, so that the drag takes time and leaves the view with a
    // speed to glide on.
    for (int step = 1; step <= 5; ++step) {
        input().move({1000 - 60.0f * static_cast<float>(step), 100});
        frames(1);
    }
    input().release({700, 100});
    EXPECT_EQ(view->offset().x, -300);
    frames(120);
    EXPECT_LT(farthest, -720);
    EXPECT_FLOAT_EQ(view->offset().x, -720);
    EXPECT_EQ(listener->heard, "began ended ");
}

TEST_F(Touches, ChildrenSitOnTheParentsCornerAndEqualZKeepsItsOrder) {
    const auto parent = scene->add(makeSprite(), {.at = {100, 100}, .scale = 2});
    parent->setSize({40, 20});
    const auto first = parent->add(makeSprite(), {.at = {40, 10}});
    const auto second = parent->add(makeSprite());
    EXPECT_EQ(parent->bounds(), (Rect{60, 80, 80, 40}));
    // Before the turn the first child is at (60 + 2 * 40, 80 + 2 * 10) = (140, 100), 40 to the
    // right of the parent's centre. A clockwise quarter turn puts it 40 below, at (100, 60).
    parent->setRotation(90);
    EXPECT_NEAR(distance(first->toCanvas().origin, {100, 60}), 0, 1e-3) << "clockwise";

    // Raising z moves the first child to the back of the list. Once z is equal again the order of
    // adding decides, not the place the child last had.
    first->setZ(5);
    EXPECT_EQ(parent->children().back(), first);
    first->setZ(0);
    EXPECT_EQ(parent->children().back(), second);
}

/// Where each touch that it takes goes, in canvas units.
struct Trail : Layer {
    Claim onTouchBegan(const Touch& touch) override {
        note("began", touch);
        return Claim::Swallow;
    }
    void onTouchMoved(const Touch& touch) override { note("moved", touch); }
    void onTouchEnded(const Touch& touch) override { note("ended", touch); }

    void note(std::string_view what, const Touch& touch) {
        trail += format("%s %g,%g ", what, touch.location.x, touch.location.y);
    }

    std::string trail;
};

/// The desktop's devices, on SDL's window without a display. The window is as large as the canvas, so that a pixel's
/// centre is the canvas point half a unit in, counted from the top.
class Devices : public Touches {
protected:
    static Uint32 withoutADisplay() {
        // SDL reads this variable when its video starts, so it is set while the argument for
        // Subsystem is worked out.
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        return SDL_INIT_VIDEO;
    }

    /// Pressed and let go.
    void key(SDL_Keycode code, Uint16 modifiers = KMOD_NONE, bool repeated = false) {
        SDL_Event event{};
        event.key.keysym.sym = code;
        event.key.keysym.mod = modifiers;
        event.key.repeat = repeated ? 1 : 0;
        // The release is sent too: if it also switched the window, each key would undo itself.
        for (const Uint32 type : {SDL_KEYDOWN, SDL_KEYUP}) {
            event.type = type;
            controls.handle(event);
        }
    }

    // SDL's desktop full screen includes this same bit, so either kind counts.
    bool isFullscreen() const { return (SDL_GetWindowFlags(window.get()) & SDL_WINDOW_FULLSCREEN) != 0; }

    // Declared in order of need, and destroyed in reverse: the controls go before the window, and
    // the window before SDL's video.
    Subsystem video{withoutADisplay()};
    Owned<SDL_Window, SDL_DestroyWindow> window{SDL_CreateWindow("", 0, 0, 1280, 720, SDL_WINDOW_HIDDEN)};
    Controls controls{window.get()};
};

TEST_F(Devices, TheLeftButtonIsAFingerWhereverThePointerGoes) {
    ASSERT_TRUE(window) << SDL_GetError() << video.whyNotRunning();
    const auto finger = scene->add(std::make_shared<Trail>());

    const auto button = [&](Uint32 type, Uint8 which, int x, int y) {
        SDL_Event event{};
        event.button.type = type;
        event.button.button = which;
        event.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
        event.button.x = x;
        event.button.y = y;
        controls.handle(event);
    };
    const auto moveTo = [&](int x, int y) {
        SDL_Event event{};
        event.motion.type = SDL_MOUSEMOTION;
        event.motion.x = x;
        event.motion.y = y;
        controls.handle(event);
    };
    button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 100, 600);
    button(SDL_MOUSEBUTTONUP, SDL_BUTTON_RIGHT, 100, 600);
    EXPECT_EQ(finger->trail, "");

    button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 100, 600);
    moveTo(300, 500);
    button(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 300, 500);
    // Canvas y counts from the bottom: 720 - 600 - 0.5 = 119.5.
    EXPECT_EQ(finger->trail, "began 100.5,119.5 moved 300.5,219.5 ended 300.5,219.5 ");
}

TEST_F(Devices, F11AndAltEnterEachTurnFullScreenOnAndOff) {
    ASSERT_TRUE(window) << SDL_GetError() << video.whyNotRunning();
    const std::pair<SDL_Keycode, Uint16> toggles[] = {
        {SDLK_F11, KMOD_NONE}, {SDLK_RETURN, KMOD_LALT}, {SDLK_KP_ENTER, KMOD_RALT}};
    for (const auto& [code, modifiers] : toggles) {
        key(code, modifiers);
        EXPECT_TRUE(isFullscreen()) << SDL_GetKeyName(code);
        key(code, modifiers);
        EXPECT_FALSE(isFullscreen()) << SDL_GetKeyName(code);
    }
    // Neither a key held down nor Enter alone.
    key(SDLK_F11, KMOD_NONE, true);
    key(SDLK_RETURN);
    EXPECT_FALSE(isFullscreen());
}

} // namespace
} // namespace engine
