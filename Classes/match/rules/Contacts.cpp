/*
 * Turns lifts, box hits and animation states into the outcome of a contact, without keeping state
 * or moving a figure.
 */
#include "match/rules/Contacts.h"

namespace kickvolt {

namespace {

// The lifts, in world units, below which each is possible.
constexpr float TrapHeight = 15;
constexpr float CatchHeight = 20;
constexpr float PunchHeight = 70;

struct OpponentRule {
    AniState first;
    AniState second;
    OpponentCrash outcome;
};

/// The first rule whose states hold is the only one tried.
constexpr OpponentRule OpponentRules[] = {
    {AniRun, AniRun, {Crash::Clash, TeamAway}},       {AniCeremony, AniLose, {Crash::Clash, TeamAway}},
    {AniCeremony, AniLose, {Crash::Gloat, TeamHome}}, {AniRun, AniStunned, {Crash::Trip, TeamHome}},
    {AniRun, AniStunned, {Crash::Trip, TeamAway}},
};

} // namespace

Contact keeperContact(bool atBody, bool inReach, float lift) {
    // A low ball must meet the body: at a lift of 10, one that is only in reach gives None, while
    // at 30 either box is enough for a punch.
    if (lift < CatchHeight) return atBody ? Contact::Catch : Contact::None;
    return lift < PunchHeight && (atBody || inReach) ? Contact::Punch : Contact::None;
}

Contact outfieldContact(float lift, bool risingFromKick) {
    if (lift >= TrapHeight) return Contact::None;
    return risingFromKick ? Contact::Deflection : Contact::Trap;
}

Crash teamMateCrash(AniState first, AniState second) {
    // The order of the arguments matters: a runner trips over a stunned mate, but with the two
    // swapped the result is None.
    if (first != AniRun && first != AniCeremony) return Crash::None;
    if (second == first) return Crash::Clash;
    return second == AniStunned ? Crash::Trip : Crash::None;
}

OpponentCrash opponentCrash(StatesBySide first, StatesBySide second) {
    for (const OpponentRule& rule : OpponentRules) {
        // The side picks the pair: for TeamAway, the away player of the first index is tested
        // against the home player of the second.
        const PlayerTeam side = rule.outcome.firstSide;
        if (first[side] == rule.first && second[opponentOf(side)] == rule.second) return rule.outcome;
    }
    return {};
}

bool tripsOverObstacles(AniState state) {
    return state == AniRun || state == AniCeremony || state == AniLose || state == AniStunned;
}

} // namespace kickvolt
