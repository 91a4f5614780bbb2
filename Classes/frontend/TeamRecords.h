#pragma once

#include "widgets/TeamCard.h"

// What choosing a team writes to the store, and what its campaign pays in the end.

namespace kickvolt {

/// The first members of the squad. They speak in the opening dialogue, and keep their hair from the first run on.
inline constexpr int FoundingMembers = 2;

/// Makes a built-in team the campaign's. Members 2 to 4 get the hair that its card showed.
void startCampaignWith(int team, const ShownHair& cardHair);

/// Copies the campaign team to the one that plays other players, and submits its strength.
void registerCampaignTeam();

/// One side of an exhibition: 1 the player's, 2 the opponent's. Its formation is drawn.
void storeExhibitionSide(int side, int team, const ShownHair& hair);

/// Any team of tiers 1 to `highestTier` but `team` itself.
int drawOpponent(int team, int highestTier);

/// A campaign has ended, and the title has yet to pay for it.
constexpr bool isRewardWaiting(CampaignEvent event) {
    return event == EventRetire || event == EventEnding;
}

/// The Vexel that a finished campaign pays for its team's stat total.
int campaignReward(CampaignEvent event, RetireKind retirement, int statTotal);

} // namespace kickvolt
