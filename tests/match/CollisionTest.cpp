/*
 * Places figures by hand so that their boxes meet, then calls checkCrash directly and reads who
 * was knocked back. Each call stands for one tick, so a crash put off to the next tick needs a
 * second call. The three spots keep separate pairs apart within a single check.
 */
#include "PlayTest.h"

namespace kickvolt {
namespace {

constexpr Vec2 Here{3000, 1000};
/// Two body boxes that just touch.
constexpr Vec2 Beside = Here + Vec2{32, 0};
constexpr Vec2 Elsewhere{2000, 1000};

class Collision : public PlayTest {
protected:
    Collision() { start(); }

    static Player& letIn(Figures& kind, PlayerType type, Vec2 foot) {
        return runAt(kind.emplace_back(type, 0, TeamNeutral), foot);
    }
};

TEST_F(Collision, RunnersWhoMeetFlyApartAndAreHitOnce) {
    // Team mates crash as opponents do. Each pair uses fresh players, so stamina starts full and a
    // second hit from the same crash would show.
    for (const auto& [left, right] : {std::pair{&home(0), &home(6)}, {&away(7), &home(7)}, {&home(2), &away(8)}}) {
        runAt(*left, Here);
        runAt(*right, Beside);
        match().checkCrash();
        EXPECT_EQ(left->aniState, AniKnockBack);
        EXPECT_EQ(right->aniState, AniKnockBack);
        // A true knockDirection throws a figure to the left, away from the runner on his right.
        EXPECT_TRUE(left->knockDirection);
        EXPECT_FALSE(right->knockDirection);
        // A defender's power is 115 x 1.2, and each whole 30 of it costs a point.
        EXPECT_EQ(left->stamina, left->maxStamina - 4);
    }
    EXPECT_FALSE(heard("sound/laught"));
}

TEST_F(Collision, ARunnerTripsOverAFallenPlayerAndPassesAStandingOne) {
    runAt(away(3), Here).setState(AniStunned);
    runAt(home(4), Beside);
    runAt(away(5), Elsewhere).setState(AniIdle);
    runAt(home(5), Elsewhere);
    match().checkCrash();
    EXPECT_EQ(home(4).aniState, AniKnockBack);
    EXPECT_EQ(away(3).aniState, AniStunned);
    EXPECT_EQ(home(5).aniState, AniRun);
}

TEST_F(Collision, TheRefereeHitsThriceAsHardAndOtherCrashesWaitATick) {
    runAt(*match().referee, Here);
    runAt(away(1), Beside);
    runAt(home(5), Elsewhere);
    runAt(home(6), Elsewhere);
    match().checkCrash();
    // The damage is 13 for the power plus 3 for the gap between the referee's tier 4 and the
    // victim's tier 1, so 16.
    EXPECT_EQ(away(1).hitDamage, 390 / 30 + (4 - 1));
    EXPECT_EQ(match().referee->aniState, AniRun);
    EXPECT_TRUE(heard("sound/laught"));
    EXPECT_EQ(home(5).aniState, AniRun);

    match().checkCrash();
    EXPECT_EQ(home(5).aniState, AniKnockBack);
}

TEST_F(Collision, ACyclistRidesOnButADogFallsWithItsVictim) {
    Intruders& intruders = match().intruders;
    const Player& cyclist = letIn(intruders.cyclists, Cycle, Here);
    const Player& dog = letIn(intruders.dogs, Dog, Elsewhere);
    runAt(home(1), Beside);
    runAt(away(2), Elsewhere).setState(AniLose);
    match().checkCrash();
    EXPECT_EQ(home(1).aniState, AniKnockBack);
    EXPECT_EQ(cyclist.aniState, AniRun);
    EXPECT_EQ(away(2).aniState, AniKnockBack);
    EXPECT_EQ(dog.aniState, AniKnockBack);
}

TEST_F(Collision, AWastebasketFellsOnePlayerOfEachSide) {
    Player& basket = letIn(match().intruders.wastebaskets, Wastebasket, Here);
    // Figures in AniLose do not crash into each other here, so the basket alone explains who
    // falls. It takes the first home player it meets and leaves the second.
    for (Player* player : {&home(1), &home(2), &away(3)}) runAt(*player, Here).setState(AniLose);
    match().checkCrash();
    EXPECT_EQ(basket.aniState, AniKnockBack);
    EXPECT_EQ(home(1).aniState, AniKnockBack);
    EXPECT_EQ(home(2).aniState, AniLose);
    EXPECT_EQ(away(3).aniState, AniKnockBack);
}

} // namespace
} // namespace kickvolt
