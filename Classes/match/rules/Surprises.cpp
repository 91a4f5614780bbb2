/*
 * Throws dice for a match's special ball and its intruders, with odds set by the campaign league.
 * Without a league, fixed one-in-ten chances apply instead. The two draws share nothing but the
 * random generator, so the number and order of their throws affect whatever is drawn from it next.
 */
#include "match/rules/Surprises.h"

#include "engine/Random.h"

#include <algorithm>
#include <array>
#include <vector>

namespace kickvolt {
namespace {

using engine::randomInt;

constexpr int PlainBall = 0;
constexpr int SpecialBalls = 4;

/// For each league, the chance in percent of each special ball.
constexpr std::array<int, SpecialBalls> BallChances[] = {
    {}, {30}, {20}, {0, 0, 20}, {0, 10, 10, 5}, {0, 0, 0, 30}, {20, 0, 20}, {10, 10, 10, 10}, {},
};

/// One throw of a die. From `low` to `high` it brings `count` intruders of a kind, in place of any before.
struct Lot {
    int IntruderCounts::*kind;
    int sides;
    int low;
    int high;
    int count = 2;
};

std::vector<Lot> lotsOf(std::optional<int> league) {
    constexpr auto drunkards = &IntruderCounts::drunkards;
    constexpr auto cyclists = &IntruderCounts::cyclists;
    constexpr auto dogs = &IntruderCounts::dogs;
    constexpr auto baskets = &IntruderCounts::wastebaskets;
    if (!league) {
        return {
            {drunkards, 10, 1, 1}, {baskets, 10, 1, 1}, {cyclists, 10, 1, 1}, {dogs, 10, 1, 1}, {baskets, 10, 1, 1, 4}};
    }
    switch (*league) {
    case 0: return {{drunkards, 100, 1, 50}};
    case 1: return {{baskets, 10, 1, 8}, {baskets, 10, 1, 3, 4}, {baskets, 10, 1, 1, 6}};
    case 2: return {{drunkards, 100, 1, 30}, {baskets, 100, 31, 80}};
    case 3: return {{cyclists, 100, 1, 30}, {drunkards, 100, 31, 80}};
    case 4: return {{baskets, 100, 1, 20}};
    case 5: return {{cyclists, 100, 1, 30}, {dogs, 100, 31, 70}};
    case 6: return {{drunkards, 10, 2, 10}, {dogs, 10, 9, 10}, {baskets, 10, 6, 10}, {baskets, 10, 9, 10, 4}};
    case 7: return {{drunkards, 100, 1, 10}};
    case 8: return {{drunkards, 100, 1, 10}, {baskets, 100, 1, 10}, {cyclists, 100, 1, 10}, {dogs, 100, 1, 10}};
    default: return {};
    }
}

} // namespace

int drawBallKind(std::optional<int> league) {
    if (!league) {
        // Each special ball comes one time in ten.
        const int roll = randomInt(1, 10);
        return roll <= SpecialBalls ? roll : PlainBall;
    }
    // The league picks one of nine rows, so it must lie between 0 and 8.
    const auto& chances = BallChances[*league];
    if (std::ranges::max(chances) == 0) return PlainBall;

    // Each chance is taken off the roll until nothing is left. In league 4 a roll of 15 stays 15
    // at kind 1, drops to 5 at kind 2 and to -5 at kind 3, which is returned. Rolls above 25 give
    // the plain ball.
    int roll = randomInt(1, 100);
    for (int kind = 1; kind <= SpecialBalls; ++kind) {
        roll -= chances[kind - 1];
        if (roll <= 0) return kind;
    }
    return PlainBall;
}

IntruderCounts drawIntruders(std::optional<int> league) {
    IntruderCounts counts;
    for (const Lot& lot : lotsOf(league)) {
        const int roll = randomInt(1, lot.sides);
        if (roll >= lot.low && roll <= lot.high) counts.*lot.kind = lot.count;
    }
    return counts;
}

} // namespace kickvolt
