/*
 * Calls the rules of the pitch as plain functions, with no scene behind them: where a ball is out,
 * how the clock reaches its marks and what a touch or a collision amounts to. Many values lie just
 * on either side of a limit, so moving a limit even slightly fails here.
 */
#include "match/rules/Boundaries.h"
#include "match/rules/Clock.h"
#include "match/rules/Contacts.h"

#include <gtest/gtest.h>

namespace kickvolt {
namespace {

TEST(Boundaries, TheBallLeavesPlayByItsShadow) {
    // Away from the goal mouths the limits themselves are already out: x 106 and 1514, y 90 and
    // 855. In the corner squares the ends win over top and bottom, and the upper half starts at
    // 472.
    const struct {
        Vec2 at; // Pitch units.
        RestartKind kind;
    } cases[] = {
        {{810, 472}, OutNone},      {{810, 854}, OutNone},        {{810, 855}, OutTop},
        {{810, 90}, OutBottom},     {{106, 600}, OutLeftUpper},   {{106, 300}, OutLeftLower},
        {{107, 300}, OutNone},      {{1514, 600}, OutRightUpper}, {{1514, 300}, OutRightLower},
        {{110, 472}, OutLeftGoal},  {{1513, 472}, OutNone},       {{1514, 472}, OutRightGoal},
        {{50, 900}, OutLeftUpper},  {{1600, 20}, OutRightLower},  // The corner squares.
        {{80, 472}, OutLeftUpper},  {{1550, 471}, OutRightLower}, // Behind the goals.
        {{-300, 50}, OutLeftLower}, {{810, 2000}, OutTop},
    };
    for (const auto& [at, kind] : cases) EXPECT_EQ(outAt(at * pixelScale, 0).kind, kind) << at.x << ", " << at.y;
}

TEST(Boundaries, NoBallOffThePitchStaysInPlay) {
    for (int x = -100; x <= 1720; x += 3) {
        for (int y = -100; y <= 1045; y += 3) {
            if (x >= 106 && x <= 1514 && y >= 90 && y <= 855) continue;
            // A height of 500 is far above the goal frame, so the ball must be out without any
            // help from a goal.
            ASSERT_NE(outAt(toWorld(static_cast<float>(x), static_cast<float>(y)), 500).kind, OutNone)
                << x << ", " << y;
        }
    }
}

TEST(Boundaries, AThrowIsTakenWhereTheBallWentOutOrElseFromTheLine) {
    // A ball just out is thrown in from its own spot, one far out from the line at 855 * 4 = 3420
    // or 90 * 4 = 360. At the bottom another 24 is taken off: 350 gives 326, and 360 gives 336.
    EXPECT_EQ(restartSpot(MatchThrowIn, outAt({2000, 3430}, 0)), (Vec2{2000, 3430}));
    EXPECT_EQ(restartSpot(MatchThrowIn, outAt({2000, 350}, 0)), (Vec2{2000, 326}));
    EXPECT_EQ(restartSpot(MatchThrowIn, outAt({2000, 5000}, 0)), (Vec2{2000, 3420}));
    EXPECT_EQ(restartSpot(MatchThrowIn, outAt({2000, -50}, 0)), (Vec2{2000, 336}));
}

TEST(Boundaries, HeightDecidesAtTheGoalFrame) {
    const Vec2 mouth = toWorld(1520, 472);
    EXPECT_EQ(frameHitAt(mouth, 168), "");
    EXPECT_EQ(outAt(mouth, 168).kind, OutRightGoal);
    EXPECT_EQ(frameHitAt(mouth, 168.1f), "RightGoalBound");

    const Vec2 post = toWorld(100, 540);
    EXPECT_EQ(frameHitAt(post, 179), "LeftUpBound");
    EXPECT_EQ(frameHitAt(post, 180), "");
}

TEST(Clock, NoSpeedJumpsAMark) {
    for (const float speed : {SlowMotion, NormalSpeed, FastForward}) {
        // Starting from 15, steps of 30 would go from 161,985 to 162,015 and jump over half time
        // at 162,000. The clock has to shorten a step to land on it.
        MatchClock clock{.matchClock = 15};
        while (clock.matchClock < MatchClock::HalfTime) clock.advance(speed);
        EXPECT_EQ(clock.text(), "45:00");
        EXPECT_TRUE(clock.isAtHalfTime(Periods::Two));
        EXPECT_TRUE(clock.isAtFullTime(Periods::One));
        while (clock.matchClock < MatchClock::FullTime) clock.advance(speed);
        EXPECT_TRUE(clock.isAtFullTime(Periods::Two));
        EXPECT_FALSE(clock.isGoldenGoal(Periods::Two));
    }
}

TEST(Clock, RunsHalfASecondATickAndSlowerBeforeAMark) {
    MatchClock clock;
    // One second is 60 units. 125 ticks of half a second make 62.5 seconds, and the text drops the
    // half.
    for (int tick = 0; tick < 125; ++tick) clock.advance(NormalSpeed);
    EXPECT_EQ(clock.text(), "01:02");

    // This is 300 units, or 5 seconds, before half time: 20 ticks of 15 units, even in fast
    // forward.
    clock.matchClock = 161'700;
    for (int tick = 0; tick < 20; ++tick) clock.advance(FastForward);
    EXPECT_EQ(clock.matchClock, 162'000);
}

TEST(Contacts, HeightDecidesWhatAPlayerMakesOfTheBall) {
    EXPECT_EQ(keeperContact(true, false, 19.9f), Contact::Catch);
    EXPECT_EQ(keeperContact(false, true, 19.9f), Contact::None);
    EXPECT_EQ(keeperContact(true, false, 20), Contact::Punch);
    EXPECT_EQ(keeperContact(false, true, 69.9f), Contact::Punch);
    EXPECT_EQ(keeperContact(true, true, 70), Contact::None);

    EXPECT_EQ(outfieldContact(14.9f, false), Contact::Trap);
    EXPECT_EQ(outfieldContact(14.9f, true), Contact::Deflection);
    EXPECT_EQ(outfieldContact(15, false), Contact::None);
}

TEST(Contacts, TheFirstRuleThatFitsHidesTheOtherPairOfOpponents) {
    const auto expectCrash = [](OpponentCrash actual, Crash crash, PlayerTeam firstSide) {
        EXPECT_EQ(actual.crash, crash);
        EXPECT_EQ(actual.firstSide, firstSide);
    };
    // One runner meets another here while a stunned opponent is there to trip over, yet the clash
    // alone is reported. In the two calls after it, an idle first figure moves the trip from one
    // side to the other.
    expectCrash(opponentCrash({AniRun, AniRun}, {AniRun, AniStunned}), Crash::Clash, TeamAway);
    expectCrash(opponentCrash({AniRun, AniRun}, {AniStunned, AniStunned}), Crash::Trip, TeamHome);
    expectCrash(opponentCrash({AniIdle, AniRun}, {AniStunned, AniStunned}), Crash::Trip, TeamAway);
    expectCrash(opponentCrash({AniLose, AniCeremony}, {AniLose, AniCeremony}), Crash::Clash, TeamAway);
    expectCrash(opponentCrash({AniCeremony, AniLose}, {AniCeremony, AniLose}), Crash::Gloat, TeamHome);
    EXPECT_EQ(opponentCrash({AniRun, AniRun}, {AniKick, AniStandUp}).crash, Crash::None);
}

} // namespace
} // namespace kickvolt
