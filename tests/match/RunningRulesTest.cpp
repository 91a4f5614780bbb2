/*
 * Checks with fixed numbers where a player runs, whom he kicks to and how hard, and how a
 * wandering figure crosses the pitch. The steering and tactics cases work on plain positions
 * without a game. The wander cases set up a TestGame and repeat their draws, checking limits where
 * the result varies. Some figures are in pitch units and are scaled to world coordinates before or
 * after the call.
 */
#include "match/rules/Steering.h"
#include "match/rules/Tactics.h"
#include "match/rules/Wander.h"

#include "support/TestGame.h"

namespace kickvolt {
namespace {

void expectNear(Vec2 actual, Vec2 expected, float tolerance = 0.01f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
}

// The box is 10 by 10 and centred on ground.x. The outfield aims expected below have a y 12
// greater than the point chased, the same number as the last one here.
BallSighting ballAt(Vec2 ground, Vec2 landingPoint = {}) {
    return {ground, landingPoint, {ground.x - 5, ground.y + 19, 10, 10}, 12};
}

// The walker's way is (300, 400), 500 long, so a step of 5 is (3, 4). The runner's step is 10 long
// in the direction (-0.6, 0.8), which is that of an aim 20 lower in y: (-300, 400).
TEST(Steering, AStepGoesTowardTheAimAtTheMatchSpeed) {
    expectNear(stepToward({100, 100}, {400, 500}, Gait::Walker, 5, NormalSpeed), {103, 104});
    expectNear(stepToward({100, 100}, {-200, 520}, Gait::Runner, 5, FastForward), {94, 108});
}

// 100 * cos(90.5°) is -0.8727. A stride leaning left by half a degree gets twice that sideways,
// and one leaning right gets nothing. The keeper keeps his small lean: 5 * 10 / 1000 = 0.05.
TEST(Steering, OnlyKeepersRunStraightNearTheVertical) {
    EXPECT_NEAR(stride(90.5f, 100).x, 2 * -0.8727, 1e-3);
    EXPECT_NEAR(stride(269.5f, 100).x, 2 * -0.8727, 1e-3);
    EXPECT_EQ(stride(89.5f, 100).x, 0);
    EXPECT_EQ(stride(270.5f, 100).x, 0);
    EXPECT_EQ(stepToward({}, {10, 1020}, Gait::Runner, 5, 1).x, 0);
    EXPECT_NEAR(stepToward({}, {10, 1020}, Gait::Keeper, 5, 1).x, 0.05, 1e-3);
}

// A ball 2405 from his base in x is chased and one at 2406 is not. He heads for the landing point
// while it is 51 away, but from 50 on he goes for the ball itself.
TEST(Steering, AnOutfieldPlayerChasesOnlyWithinHisZone) {
    const Vec2 base{1000, 1000};
    const Vec2 landing{3000, 900};
    EXPECT_EQ(outfieldAim(base, base, ballAt({3406, 1000}, landing)), base);
    EXPECT_EQ(outfieldAim(base, base, ballAt({3405, 1000}, landing)), (Vec2{3000, 912}));
    EXPECT_EQ(outfieldAim({2949, 900}, base, ballAt({2500, 1000}, landing)), (Vec2{3000, 912}));
    EXPECT_EQ(outfieldAim({2950, 900}, base, ballAt({2500, 1000}, landing)), (Vec2{2500, 1012}));
}

// The two ends mirror each other about x 810, as 215 and 1405 show. With the ball at midfield the
// keeper follows its y only in part: 352 off the middle moves his aim by about 54.
TEST(Steering, AKeeperGuardsHisBox) {
    const struct {
        End end;
        Vec2 ball; // Both in pitch units.
        Vec2 aim;
    } cases[] = {
        {End::Left, {200, 400}, {200, 401.5f}},        {End::Right, {1514, 400}, {1514, 401.5f}},
        {End::Left, {200, 800}, {135.336f, 629.492f}}, {End::Right, {1400, 100}, {1456.136f, 293.937f}},
        {End::Left, {810, 824}, {215, 526.5f}},        {End::Right, {810, 120}, {1405, 417.5f}},
        {End::Left, {810, 472}, {215, 472.26f}},
    };
    for (const auto& [end, ball, aim] : cases) {
        // A missing aim becomes the origin, which matches no row, so it fails the comparison
        // instead of throwing.
        expectNear(keeperAim(end, ballAt(ball * pixelScale)).value_or(Vec2{}) / pixelScale, aim);
    }
    // Past these limits there is no aim at all, though the table's ball at 1514 still gives one.
    EXPECT_FALSE(keeperAim(End::Left, ballAt(toWorld(105, 472))));
    EXPECT_FALSE(keeperAim(End::Right, ballAt(toWorld(1515, 472))));
}

/// A 4-3-3 whose players stand at these x, each at the y of his index.
LineUp lineUpAt(std::array<float, playersPerSide> xs) {
    constexpr PlayerType Roles[] = {FW, FW, FW, MF, MF, MF, DF, DF, DF, DF, GK};
    LineUp side;
    // A y of his own tells a player from the others, so comparing spots shows who was chosen.
    for (int index = 0; index < playersPerSide; ++index) side[index] = {Roles[index], {xs[index], 1.0f * index}};
    return side;
}

// Toward the left end, ahead means a smaller x. A defender's usual kick goes to the entry halfway
// down those ahead in index order: the fourth of six for 6, and the third of 1, 2, 4 and 8 for 9.
TEST(Tactics, EachRoleHasItsTwoKicks) {
    constexpr int Shot = -1;
    const LineUp side = lineUpAt({3000, 900, 500, 2000, 400, 1500, 1800, 4000, 300, 1000, 6000});
    const struct {
        int kicker;
        int usual;
        int alternative;
    } cases[] = {
        {0, Shot, 1}, {2, Shot, Shot}, // No forward is ahead of the foremost.
        {3, 1, Shot}, {4, 8, Shot},    // The first ahead may be a defender.
        {6, 5, 8},                     // Ahead are 1, 2, 4, 5, 8 and 9.
        {9, 4, 0},                     // The first forward is behind him, but farther than anybody ahead.
        {8, Shot, 0}, {10, 0, 3},
    };
    const auto spotOf = [&](int index) { return index == Shot ? Vec2{408, 1890} : side[index].at; };
    for (const auto& [kicker, usual, alternative] : cases) {
        EXPECT_EQ(kickTarget(side, kicker, End::Left, Habit::Usual), spotOf(usual)) << kicker;
        EXPECT_EQ(kickTarget(side, kicker, End::Left, Habit::Alternative), spotOf(alternative)) << kicker;
    }
    // Toward the right end ahead means a greater x, so the first ahead of 2000 is player 0 at
    // 3000.
    EXPECT_EQ(kickTarget(side, 3, End::Right, Habit::Usual), side[0].at);
    EXPECT_EQ(kickTarget(side, 0, End::Right, Habit::Usual), (Vec2{6088, 1890}));
}

TEST(Tactics, PowerGrowsWithTheDistanceBetweenItsLimits) {
    EXPECT_FLOAT_EQ(kickEffort(-900, 8, 30), 5);
    // Efforts up to 1 stay at the floor of 0.9, 1.5 lies between the limits, and 10 has already
    // reached the ceiling of 1.9.
    for (const auto& [effort, power] : {std::pair{0.0f, 0.9f}, {1, 0.9f}, {1.5f, 1.05f}, {10, 1.9f}, {25, 1.9f}}) {
        EXPECT_FLOAT_EQ(powerFor(effort), power) << effort;
    }
}

TEST(Wander, ACrossingLeadsFromOneEdgeToTheOther) {
    const TestGame dice;
    for (int crossings = 0; crossings < 200; ++crossings) {
        const PlayerType type = crossings % 2 == 0 ? Drunkard : Cycle;
        const Crossing crossing = drawCrossing(type);
        const Vec2 target = drawCrossingTarget(type, crossing);
        // The middle of the way must not count as crossed, or the figure would be done too soon.
        EXPECT_FALSE(hasCrossed(type, crossing.direction, (crossing.start + target) / 2));
        EXPECT_TRUE(hasCrossed(type, crossing.direction, target));

        const Vec2 way = (target - crossing.start) / pixelScale;
        // In pitch units. A Cycle crosses along x and a Drunkard along y, and direction 1 means
        // growing x for the first but falling y for the second.
        const float forward =
            type == Cycle ? (crossing.direction == 1 ? 1570 : -1600) : (crossing.direction == 1 ? -900 : 895);
        EXPECT_EQ(type == Cycle ? way.x : way.y, forward);
        EXPECT_THAT(std::abs(type == Cycle ? way.y : way.x), testing::AllOf(testing::Ge(30), testing::Le(120)));
    }
}

// Both starts lie close to an edge, so the sideways drift may lead only away from it: down from y
// 880, or right from x 60.
TEST(Wander, ATargetDoesNotDriftOverTheEdge) {
    const TestGame dice;
    for (int crossings = 0; crossings < 50; ++crossings) {
        EXPECT_LE(drawCrossingTarget(Cycle, {toWorld(50, 880), 1}).y, toWorld(880));
        EXPECT_GE(drawCrossingTarget(Drunkard, {toWorld(60, 900), 1}).x, toWorld(60));
    }
}

} // namespace
} // namespace kickvolt
