#pragma once

#include "PlayTest.h"

namespace kickvolt {

/// For what the player sees of a match and does to it, from its very first frame.
class SceneTest : public PlayTest {
protected:
    SceneTest() { keys::isTuto.set(true); }

    GameScene& open(MatchMode mode = Select1PVsCPU) {
        keys::SelectType.set(mode);
        run("open GameScene");
        return match();
    }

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

    void scoreAt(End end) {
        fly(match().kicker(), goalMouth(end).centre());
        waitFor(MatchGoal, 1);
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
