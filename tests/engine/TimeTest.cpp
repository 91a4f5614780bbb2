/*
 * Checks everything that runs on the frame clock: delays, sequences, scheduled ticks, animations,
 * movement, camera following, pausing and scene changes. Each test sets up nodes, steps a fixed
 * number of frames and compares the outcome with a count worked out at 60 frames a second. Many of
 * them append to one string, so a single comparison proves both what ran and in which order.
 */
#include "StageTest.h"

#include "engine/Host.h"
#include "engine/Random.h"

#include <algorithm>
#include <set>

namespace engine {
namespace {

using Time = StageTest;

// Writes one letter per tick, so the string shows order and repetition. The hook runs inside the
// first tick, which lets a test change the schedule while it is being worked through.
struct Ticker : Node {
    void first() {
        order += 'a';
        if (duringFirst) duringFirst();
    }
    void second() { order += 'b'; }

    std::string order;
    Callback duringFirst;
};

TEST_F(Time, DelaysEndOnTheirExactFrameAndLoopsDoNotDrift) {
    int once = 0;
    int rounds = 0;
    scene->after(0.1f, [&] { ++once; });
    // A round lasts 1.5 frames, so the time left over must carry into the next one. The 600 frames
    // are 10 seconds, and 10 / 0.025 gives 400 rounds; rounding each up to 2 frames would give
    // 300.
    scene->run(act::forever(act::sequence({act::delay(0.025f), act::call([&] { ++rounds; })})));
    frames(5);
    // 0.1 seconds are 6 frames: nothing after 5, the call on the sixth.
    EXPECT_EQ(once, 0);
    frames(1);
    EXPECT_EQ(once, 1);
    frames(594);
    EXPECT_EQ(once, 1);
    EXPECT_EQ(rounds, 400);
}

TEST_F(Time, TicksRunOnceEachInTheirOrderAndStopAtOnce) {
    const auto node = scene->add(std::make_shared<Ticker>());
    node->schedule(&Ticker::first);
    node->schedule(&Ticker::second);
    // Scheduling the same method again neither doubles it nor moves it behind the second one.
    node->schedule(&Ticker::first);
    node->after(0, [&] { node->order += '!'; });
    frames(1);
    EXPECT_EQ(node->order, "!ab");

    node->duringFirst = [&] {
        // The second tick is taken off before its turn in this very frame, so no 'b' follows the
        // new 'a'. Stopping a method twice must be harmless.
        node->unschedule(&Ticker::second);
        node->unschedule(&Ticker::first);
        node->unschedule(&Ticker::first);
    };
    frames(3);
    EXPECT_EQ(node->order, "!aba");
}

TEST_F(Time, ACallbackMayStopItsOwnSequenceAndStartAnother) {
    std::string order;
    const auto child = scene->add(makeLayer());
    child->after(0.5f, [&] { order += "child"; });
    const auto restart = [&] {
        // Stops the sequence that is making this call, so "rest " is never added. The child's own
        // delay is not touched, and the action started afterwards survives.
        scene->stopActions();
        scene->after(0.1f, [&] { order += "new "; });
    };
    scene->run(act::sequence({act::call(restart), act::call([&] { order += "rest "; })}));
    frames(60);
    EXPECT_EQ(order, "new child");
}

TEST_F(Time, ABlinkEndsVisibleAndShowAndHideActInTheirTurn) {
    const auto blinking = scene->add(makeLayer());
    blinking->run(act::blink(0.5f, 3));
    std::set<bool> seen;
    // The blink takes 30 frames. Stopping one short of that, both states must have been seen.
    for (int frame = 0; frame < 29; ++frame) {
        frames(1);
        seen.insert(blinking->isVisible());
    }
    EXPECT_EQ(seen, (std::set{false, true}));
    frames(10);
    EXPECT_TRUE(blinking->isVisible());

    const auto shown = scene->add(makeLayer());
    shown->setVisible(false);
    shown->run(act::sequence({act::delay(0.1f), act::show(), act::delay(0.1f), act::hide()}));
    frames(5);
    EXPECT_FALSE(shown->isVisible());
    frames(1);
    EXPECT_TRUE(shown->isVisible());
    frames(6);
    EXPECT_FALSE(shown->isVisible());
}

TEST_F(Time, AnAnimationShowsEachFrameInTurnAndStaysOnTheLast) {
    const auto sprite = scene->add(makeSprite());
    std::vector<Shared<Texture>> pictures;
    for (const char* image : {"icon.png", "ui/mainbar.png", "ui/gold.png"}) pictures.push_back(textures().get(image));
    sprite->run(act::animate({"icon.png", "ui/mainbar.png", "ui/gold.png"}, 0.1f));
    std::vector<std::ptrdiff_t> shown;
    for (int frame = 0; frame < 30; ++frame) {
        frames(1);
        // Finds the picture by texture identity. An unknown texture would give 3, one past the
        // list, and fail the comparison below.
        const std::ptrdiff_t picture = std::ranges::find(pictures, sprite->texture()) - pictures.begin();
        // Notes changes only, so 30 frames shrink to 0, 1, 2. The animation ends after 18, and a
        // jump back to the first picture would add another 0.
        if (shown.empty() || shown.back() != picture) shown.push_back(picture);
    }
    EXPECT_EQ(shown, (std::vector<std::ptrdiff_t>{0, 1, 2}));
}

TEST_F(Time, ANodeThatRemovesItselfIsFreedAndItsOtherActionsEnd) {
    // Held weakly, since a strong pointer here would itself keep the node from being freed.
    const Weak<Layer> node = scene->add(makeLayer());
    node.lock()->run(act::sequence({act::fadeOut(0.1f), act::removeSelf()}));
    // Falls due on the same sixth frame on which the sequence removes the node, and must be
    // dropped with it.
    node.lock()->after(0.1f, [] { FAIL(); });
    frames(10);
    EXPECT_TRUE(node.expired());
}

TEST_F(Time, MovesAndJumpsAddToOtherWrites) {
    const auto node = scene->add(makeLayer());
    node->run(act::moveTo(1, {60, 0}));
    node->run(act::jumpBy(1, {0, 20}, -30));
    frames(30);
    // Halfway, the jump has covered half of its 20 and stands at its full height of -30.
    EXPECT_NEAR(node->position().y, 10 - 30, 1e-3);
    // Written in mid-move. The move adds its steps to the current position instead of setting its
    // own, so it ends at 60 + 1000.
    node->setPosition(node->position() + Vec2{1000, 0});
    frames(40);
    EXPECT_NEAR(node->position().x, 1060, 1e-2);
    EXPECT_NEAR(node->position().y, 20, 1e-3);
}

TEST_F(Time, FollowCentresThenClampsAndANewOneReplacesTheOld) {
    const auto field = scene->add(makeLayer());
    const Rect world{0, 0, 4000, 3000};
    field->follow(field->add(makeSprite(), {.at = {2000, 1000}}), world);
    frames(1);
    // Half the canvas less the target: 640 - 2000 and 360 - 1000.
    EXPECT_EQ(field->position(), (Vec2{-1360, -640}));

    const auto corner = field->add(makeSprite(), {.at = {10, 2990}});
    field->follow(corner, world);
    frames(1);
    // Centring would give 630 and -2630. The field may not show anything outside the world, so x
    // stops at 0 and y at 720 - 3000.
    EXPECT_EQ(field->position(), (Vec2{0, -2280}));
}

TEST_F(Time, PauseHoldsActionsButNotInputOrPostedCallbacks) {
    std::string order;
    scene->after(0, [&] { order += "action"; });
    scene->add(makeMenu({squareButton({50, 50}, [&] { order += "tap "; })}));
    const auto ticker = scene->add(std::make_shared<Ticker>());
    ticker->schedule(&Ticker::second);
    director().pause();
    tap({50, 50});
    post([&] { order += "posted "; });
    frames(5);
    EXPECT_EQ(ticker->order, "");
    director().resume();
    frames(1);
    EXPECT_EQ(order, "tap posted action");
    EXPECT_EQ(ticker->order, "b");
}

TEST_F(Time, TheLastSceneRequestedWinsAndStartsItsActionsOnStage) {
    int calls = 0;
    const auto dropped = std::make_shared<Scene>();
    const auto wanted = std::make_shared<Scene>();
    dropped->after(0, [] { FAIL(); });
    wanted->after(0, [&] { ++calls; });
    wanted->add(makeMenu({squareButton({50, 50}, [&] { calls += 10; })}));

    director().replaceScene(dropped);
    // Replaces the request above before it takes effect. The fade lasts 60 frames and changes
    // scenes at its middle, so the old scene is still there after 29. The wanted scene's action
    // waits until it is on stage.
    director().replaceScene(wanted, 1);
    frames(29);
    EXPECT_EQ(director().scene(), scene);
    EXPECT_EQ(calls, 0);
    frames(20);
    tap({50, 50});
    EXPECT_EQ(calls, 1) << "input is off during a fade";
    frames(11);
    tap({50, 50});
    EXPECT_EQ(calls, 11);
}

TEST_F(Time, RandomIntsIncludeBothEndsAndRealsNeverTheUpper) {
    std::set<int> seen;
    for (int i = 0; i < 200; ++i) {
        seen.insert(randomInt(-1, 2));
        // Near 2^24 the next float up is 2 away, so low + fraction * range can round to the upper
        // bound itself, which must still never come out.
        EXPECT_LT(randomReal(0x1p24f, 0x1p24f + 2), 0x1p24f + 2);
    }
    EXPECT_EQ(seen, (std::set{-1, 0, 1, 2}));
}

} // namespace
} // namespace engine
