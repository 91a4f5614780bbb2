/*
 * Writes a chosen team to the store, as the campaign's team, as the registered one or as a side of
 * an exhibition, and works out the opponent draw and the campaign's reward. The campaign keys are
 * the source for registration: startCampaignWith fills them, and registerCampaignTeam copies them
 * to the PVP keys. The functions keep no state of their own, so what they pass on goes through the
 * store.
 */
#include "frontend/TeamRecords.h"

#include "engine/Random.h"
#include "foundation/Campaign.h"
#include "foundation/DataManager.h"
#include "foundation/GameData.h"
#include "foundation/GameSharing.h"

#include <algorithm>
#include <cmath>

namespace kickvolt {

namespace {

/// By tier from 1. A team with none of its own goes on from whatever is stored.
constexpr std::array StartingLeague{0, 0, 1, 1, 2, 3, 4, 5};

void storeColorRow(ColorRow row, std::array<float, 3> channels) {
    for (int column = 0; const float channel : channels) keys::MyColor(row, column++).set(channel);
}

std::array<float, 3> fractionsOf(Color color) {
    return {color.r / 255.0f, color.g / 255.0f, color.b / 255.0f};
}

void storeIdentity(int team) {
    keys::TierIndex.set(team);
    keys::PlayerIndex.set(team);
    storeCampaignTeam(builtInName(team), builtInStats(team));
}

void storeSquad(const ColorData& colors, const ShownHair& cardHair) {
    const float skin = colors.skinB;
    keys::Stripe1.set(colors.stripe1);
    keys::Stripe2.set(colors.stripe2);
    // Skin is kept as one value, its blue channel, from which setR and setG derive the other two.
    storeColorRow(SkinRow, {GameData::setR(skin), GameData::setG(skin), skin / 255});
    storeColorRow(ShirtRow, fractionsOf(colors.shirtColor));
    storeColorRow(PantsRow, fractionsOf(colors.pantsColor));

    // The founding members are left out, so their hair stays. Member 2 takes cardHair[0], member 4
    // takes cardHair[2], and those after them get random hair.
    for (int member = FoundingMembers; member < SquadSize; ++member) {
        const int onCard = member - FoundingMembers;
        DataManager::setHair(member, onCard < ShownMembers ? cardHair[onCard] : randomHair());
    }
    // Skin and goal counts are set for the whole squad, founding members included, so that all of
    // them match the new team.
    for (int member = 0; member < SquadSize; ++member) {
        DataManager::setSkinB(member, skin);
        DataManager::setGoalCount(member, 0);
    }
}

// The looks are copied to keys of their own, so a later change to the campaign team does not show
// on the registered one until it is registered again.
void registerLooks() {
    for (int member = 0; member < SquadSize; ++member) {
        DataManager::setPVPHair(member, DataManager::getHair(member));
        DataManager::setPVPSkinB(member, DataManager::getSkinB(member));
    }
    for (const ColorRow row : {SkinRow, ShirtRow, PantsRow}) {
        for (const int column : {0, 1, 2}) keys::PVPColor(row, column).set(keys::MyColor(row, column).get());
    }
    keys::PVPStripe1.set(keys::Stripe1.get());
    keys::PVPStripe2.set(keys::Stripe2.get());
}

} // namespace

void startCampaignWith(int team, const ShownHair& cardHair) {
    const int tier = g_TeamData[team].tier;
    storeCampaignTier(tier);
    keys::isContinue.set(true);
    keys::isFirst.set(true);
    storeIdentity(team);
    storeSquad(g_ColorData[team], cardHair);

    // Tiers count from 1 and the array from 0, so a team of tier 5 reads entry 4 and unlocks
    // league 2. A tier outside 1 to 8 would read past the array.
    if (const int league = StartingLeague[tier - 1]; league > 0) keys::UnlockLeague.set(league);
    // The bracket of a league in progress holds the old team, not this one.
    keys::isLeague.set(false);
    // knockoutStage counts from Victory, so a leftover value would start the new team in a later
    // round.
    keys::Victory.set(0);
}

void registerCampaignTeam() {
    const TeamStats stats = campaignStats();
    keys::PVPCheck.set(true);
    keys::PVPName.set(keys::Name.get());
    keys::PVPTeam.set(keys::Team.get());
    keys::PVPTier.set(keys::Tier.get());
    keys::PVPFormationType.set(keys::FormationType.get());
    keys::PVPPOW.set(stats.pow);
    keys::PVPSPEED.set(stats.speed);
    keys::PVPSTEMINA.set(stats.stamina);
    keys::PVPIndex.set(keys::PlayerIndex.get());
    GameSharing::SubmitScore(stats.total(), StatSumBoard);
    registerLooks();
}

void storeExhibitionSide(int side, int team, const ShownHair& hair) {
    (side == 1 ? keys::Type1p : keys::Type2p).set(team);
    for (int member = 0; member < ShownMembers; ++member) DataManager::setExHair(side, member, hair[member]);
    (side == 1 ? keys::Formation1p : keys::Formation2p).set(randomInt(0, FormationCount - 1));
}

int drawOpponent(int team, int highestTier) {
    const int listed = highestTier * TeamsPerTier;
    // The team is left out by drawing one number fewer and closing the gap. With 16 listed and
    // team 5, the draw is 0 to 14: 0 to 4 stand, and 5 to 14 become 6 to 15. A team beyond the
    // list needs no gap, and every draw stands.
    const int others = team < listed ? listed - 1 : listed;
    const int drawn = randomInt(0, others - 1);
    return drawn < team ? drawn : drawn + 1;
}

int campaignReward(CampaignEvent event, RetireKind retirement, int statTotal) {
    constexpr int EndingThreshold = 260;
    constexpr int EndingVexelPerPoint = 3;
    // A total of 300 pays 3 * 40 = 120, and 260 or less pays nothing.
    if (event == EventEnding) return std::max(0, EndingVexelPerPoint * (statTotal - EndingThreshold));

    constexpr int RetirementThreshold = 250;
    constexpr int PointsPerStep = 5;
    constexpr int VexelForOneStep = 2;
    constexpr float Growth = 1.2f;
    // Only full steps count. A total of 274 gives 24 / 5 = 4 steps, which pay 2 * 4^1.2, cut to
    // 10, or 5 at half reward.
    const int steps = std::max(0, (statTotal - RetirementThreshold) / PointsPerStep);
    const int reward = static_cast<int>(VexelForOneStep * std::pow(static_cast<float>(steps), Growth));
    return retirement == RetireHalfReward ? reward / 2 : reward;
}

} // namespace kickvolt
