/*
 * Builds names, stats, kits and looks as plain values from three sources: the built-in tables, the
 * campaign keys and the player-versus-player keys. The two stored teams share one kit reader and
 * differ only in the keys they hand it. Values are read afresh at each call, so a result does not
 * follow later changes to the keys. Tiers, tints and random hair are worked out here too.
 */
#include "foundation/Team.h"

#include "engine/Random.h"
#include "foundation/GameData.h"

#include <algorithm>

namespace kickvolt {

namespace {

// Colours are stored as three fractions per row, and a stripe counts as on only when its number is
// exactly 1.
Kit storedKit(const ColorKeys& colors, const Key<int>& shirtStripe, const Key<int>& pantsStripe) {
    const auto colorOf = [&](ColorRow row) {
        return colorOfFractions(colors(row, 0).get(), colors(row, 1).get(), colors(row, 2).get());
    };
    return {colorOf(ShirtRow), colorOf(PantsRow), shirtStripe.get() == 1, pantsStripe.get() == 1};
}

} // namespace

int tierOf(int statSum) {
    constexpr int FirstTierTop = 260;
    constexpr int TierWidth = 15;
    // A sum of 260 gives tier 1, 261 to 275 give 2, and 276 gives 2 + 15 / 15 = 3. The - 1 keeps
    // each band's top value in its own band.
    return statSum <= FirstTierTop ? 1 : std::min(2 + (statSum - FirstTierTop - 1) / TierWidth, MaxTier);
}

Color skinTint(float skinNumber) {
    // The skin number is itself the blue channel, and red and green are derived from it.
    return Color::of(GameData::setR(skinNumber), GameData::setG(skinNumber), skinNumber);
}

Color colorOfFractions(float red, float green, float blue) {
    return Color::of(red * 255, green * 255, blue * 255);
}

Color randomTint() {
    // Separate statements fix the order of the draws, which function arguments would leave to the
    // compiler. Starting at 1 keeps every channel above zero.
    const int red = randomInt(1, 255);
    const int green = randomInt(1, 255);
    const int blue = randomInt(1, 255);
    return Color::of(red, green, blue);
}

Hair randomHair() {
    const int type = randomInt(1, HairCount);
    return {type, randomTint()};
}

TeamName builtInName(int team) {
    // The built-in readers do not check `team`, so it must be a valid row of the tables.
    const TeamNameData& row = g_TeamNameData[team];
    return {std::string(row.clubName.text()), std::string(row.nickname.text())};
}

TeamStats builtInStats(int team) {
    const TeamData& row = g_TeamData[team];
    // Multiplying first keeps the precision: 250 * 33 / 100 is 82, while 33 / 100 on its own would
    // be 0.
    const auto part = [&](int share) { return row.statTotal * share / 100; };
    return {part(row.powShare), part(row.speedShare), part(row.staminaShare)};
}

Kit builtInKit(int team) {
    const ColorData& row = g_ColorData[team];
    return {row.shirtColor, row.pantsColor, row.stripe1, row.stripe2};
}

Look builtInLook(int team, const Hair& hair) {
    return {builtInKit(team), skinTint(g_ColorData[team].skinB), hair};
}

TeamName campaignName() {
    return {keys::Name.get(), keys::Team.get()};
}

TeamStats campaignStats() {
    return {keys::POW.get(), keys::SPEED.get(), keys::STEMINA.get()};
}

Kit campaignKit() {
    return storedKit(keys::MyColor, keys::Stripe1, keys::Stripe2);
}

Look campaignLook(int member) {
    return {campaignKit(), skinTint(keys::SkinColor_B(member).get()), readHair(keys::Hair, member)};
}

TeamName registeredName() {
    return {keys::PVPName.get(), keys::PVPTeam.get()};
}

TeamStats registeredStats() {
    // Each stored stat is passed through the stat range here, whereas campaignStats returns its
    // keys as read.
    const auto playable = [](const Key<int>& stat) { return ranges::Stat.hold(stat.get()); };
    return {playable(keys::PVPPOW), playable(keys::PVPSPEED), playable(keys::PVPSTEMINA)};
}

Kit registeredKit() {
    return storedKit(keys::PVPColor, keys::PVPStripe1, keys::PVPStripe2);
}

Look registeredLook(int member) {
    return {registeredKit(), skinTint(keys::PVPSkinColor_B(member).get()), readHair(keys::PVPHair, member)};
}

} // namespace kickvolt
