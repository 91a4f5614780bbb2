/*
 * Turns a drawn bracket and a number of wins into the boxes of the bracket table. `readBracket`
 * picks the stage and the frame, then walks that stage's rounds up to the current one. For each
 * slot it combines a place from `rowOf` with a verdict from `standingOf`.
 */
#include "campaign/BracketTable.h"

namespace kickvolt {

namespace {

/// The boxes of one round.
struct Row {
    Vec2 first;
    float spacing;
};

int teamsIn(Round round) {
    return round.end - round.first;
}

// Each box sits midway over the two that feed it: in the small frame, boxes at 56 and 200 lead to
// one at 128. A change to one row's numbers has to be carried into the others.
Row rowOf(TableFrame frame, Round round) {
    const int teams = teamsIn(round);
    if (frame == TableFrame::FourTeams) return teams == 4 ? Row{{56, 8}, 144} : Row{{128, 92}, 288};
    return teams == 8 ? Row{{16, 0}, 112} : teams == 4 ? Row{{72, 84}, 224} : Row{{184, 132}, 448};
}

// A team still runs if it has a slot in the current round, so its boxes in earlier rounds show the
// same standing.
Standing standingOf(int team, const Bracket& bracket, Round current) {
    if (team == bracket.playerTeam) return Standing::CampaignTeam;
    for (int slot = current.first; slot < current.end; ++slot) {
        if (bracket.slots[slot].team == team) return Standing::Running;
    }
    return Standing::KnockedOut;
}

} // namespace

BracketTable readBracket(const Bracket& bracket, int wins) {
    const bool inSecondStage = wins >= GroupRounds;
    const int firstShown = inSecondStage ? GroupRounds : 0;
    // The first round shown is the widest, so it settles the frame for the whole stage.
    const bool isWide = teamsIn(roundOf(bracket.league, firstShown)) == 8;
    BracketTable table{isWide ? TableFrame::EightTeams : TableFrame::FourTeams, inSecondStage ? 0 : bracket.group, {}};

    const Round current = roundOf(bracket.league, wins);
    for (int shown = firstShown; shown <= wins; ++shown) {
        const Round round = roundOf(bracket.league, shown);
        const Row row = rowOf(table.frame, round);
        for (int box = 0; box < teamsIn(round); ++box) {
            const int team = bracket.slots[round.first + box].team;
            table.entries.push_back({team, standingOf(team, bracket, current), row.first + Vec2{row.spacing * box, 0}});
        }
    }
    return table;
}

} // namespace kickvolt
