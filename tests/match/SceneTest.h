#pragma once

#include "match/GameScene.h"
#include "support/TestGame.h"

namespace kickvolt {

/// A game in which a test stores what it needs, opens a match and puts it into the state it is about.
class SceneTest : public testing::Test, public TestGame {
public:
    explicit SceneTest(Options options = {}) : TestGame(std::move(options)) { keys::isTuto.set(true); }

    GameScene& open(MatchMode mode = Select1PVsCPU) {
        keys::SelectType.set(mode);
        run("open GameScene");
        return match();
    }
    GameScene& match() const { return scene<GameScene>(); }

    static bool isLit(const Shared<Sprite>& hint) { return hint->opacity() == Opaque; }

    /// Puts the finger down and pulls it by `drag`, without letting go.
    void pull(Vec2 drag, Vec2 from = {400, 400}) {
        input().press(from);
        input().move(from + drag);
        finger = from + drag;
    }
    void slideBy(Vec2 way) { input().move(finger += way); }
    void letGo() { input().release(finger); }

    /// Ends the match with this score, and waits for the result panel.
    void finish(int homeGoals, int awayGoals) {
        match().home().score = homeGoals;
        match().away().score = awayGoals;
        match().decideMatch(playersPerSide);
        wait(3 * FramesPerSecond + 5);
    }

    /// Rolls the ball into the goal at an end.
    void scoreAt(End end) {
        match().placeBall(goalMouth(end).centre() + Vec2{signOf(facingFrom(end)) * 60, 0});
        match().ShotBall(end == End::Left ? 180 : 0, 1);
        for (int frame = 0; frame < FramesPerSecond && match().matchState == MatchFlight; ++frame) wait(1);
        ASSERT_EQ(match().matchState, MatchGoal);
    }

    void startHalfTime() {
        match().clock = {.matchClock = MatchClock::HalfTime, .clockRunning = false, .halfEndPending = true};
        match().checkTime();
        ASSERT_EQ(match().matchState, MatchBreak);
    }

private:
    Vec2 finger;
};

} // namespace kickvolt
