/*
 * Works out where a computer player kicks, how hard, and which directions a restart may take. The
 * kicker's role and habit select a team-mate, and where that finds nobody the target is the middle
 * of the attacked goal. A distance along the pitch becomes an effort, which a second function maps
 * to a power within fixed limits.
 */
#include "match/rules/Tactics.h"

#include "engine/Random.h"
#include "match/rules/Flight.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace kickvolt {

namespace {

using TeamMates = std::vector<TeamMate>;
/// Nothing stands for a shot.
using Pass = std::optional<Vec2>;

// The strict comparison leaves out the kicker himself and mates level with him. The result keeps
// the line-up's order and is not sorted by distance.
TeamMates aheadOf(Vec2 kicker, const LineUp& side, End attacked) {
    TeamMates ahead;
    for (const TeamMate& mate : side) {
        if (attacked == End::Left ? mate.at.x < kicker.x : mate.at.x > kicker.x) ahead.push_back(mate);
    }
    return ahead;
}

template <class Players> Pass toFirst(PlayerType type, const Players& players) {
    const auto found = std::ranges::find(players, type, &TeamMate::type);
    return found == players.end() ? Pass{} : found->at;
}

// A position past the end, as with an empty list, gives nothing and so leads to a shot.
Pass toNth(std::size_t position, const TeamMates& players) {
    return position < players.size() ? players[position].at : Pass{};
}

/// The first forward gets it, wherever he is, unless somebody ahead is farther along the pitch from the kicker.
Vec2 longBall(Vec2 kicker, const LineUp& side, const TeamMates& ahead) {
    Vec2 target = side.front().at;
    for (const TeamMate& mate : ahead) {
        if (std::abs(kicker.x - mate.at.x) > std::abs(kicker.x - target.x)) target = mate.at;
    }
    return target;
}

Pass choosePass(const LineUp& side, const TeamMate& kicker, End attacked, bool usual) {
    const TeamMates ahead = aheadOf(kicker.at, side, attacked);
    switch (kicker.type) {
    case FW: return usual ? Pass{} : toFirst(FW, ahead);
    case MF: return usual ? toNth(0, ahead) : Pass{};
    // With five mates ahead, the usual pass goes to index 2, the middle by line-up order. The long
    // ball has a target even with nobody ahead, so it cannot turn into a shot.
    case DF: return usual ? toNth(ahead.size() / 2, ahead) : longBall(kicker.at, side, ahead);
    // Here the whole side is searched, not just the mates ahead.
    default: return toFirst(usual ? FW : MF, side);
    }
}

} // namespace

Habit drawHabit() {
    constexpr int UsualInTen = 8;
    return randomChance(UsualInTen, 10) ? Habit::Usual : Habit::Alternative;
}

Vec2 kickTarget(const LineUp& side, int kickerIndex, End attacked, Habit habit) {
    return choosePass(side, side[kickerIndex], attacked, habit == Habit::Usual).value_or(goalMouth(attacked).centre());
}

// At neutral elevation and strength 4, a distance of 300 gives 300 / (4 x 15) = 5. A higher
// elevation raises the effort. Neither strength nor elevation may be zero.
float kickEffort(float dx, float strength, float elevation) {
    constexpr float UnitsPerStrength = 15;
    return std::abs(dx) / (strength * (NeutralElevation / elevation) * UnitsPerStrength);
}

// An effort of 5 gives 0.5 + 0.9 = 1.4, and the slope reaches the upper limit exactly at 10.
float powerFor(float effort) {
    constexpr float Softest = 0.9f;
    constexpr float Hardest = 1.9f;
    constexpr float LeastEffort = 1;
    constexpr float FullEffort = 10;
    if (effort >= FullEffort) return Hardest;
    return effort <= LeastEffort ? Softest : effort / FullEffort + Softest;
}

std::optional<Arc> restartArc(MatchState state, RestartKind kind) {
    if (state != MatchThrowIn && state != MatchCornerKick) return std::nullopt;

    // Throw-ins spread 45 degrees to either side of straight in. Corners sweep from the goal line
    // to 20 degrees short of the touchline.
    switch (kind) {
    case OutTop: return Arc{225, 315};
    case OutBottom: return Arc{45, 135};
    case OutLeftUpper: return Arc{270, 340};
    case OutLeftLower: return Arc{20, 90};
    case OutRightUpper: return Arc{200, 270};
    case OutRightLower: return Arc{90, 160};
    default: return std::nullopt;
    }
}

} // namespace kickvolt
