#pragma once

#include "foundation/Key.h"
#include "foundation/Kinds.h"

// The save file's format: every stored key, spelled as it is stored.
// Use: `keys::Gold.get()`, `keys::Lose.add(1)`, `keys::MyColor(ShirtRow, 2).set(0.5f)`.

namespace kickvolt {

/// The rows of `keys::MyColor` and `keys::PVPColor`; the columns are red, green and blue.
enum ColorRow : int { SkinRow, ShirtRow, PantsRow };

/// Channels are fractions of 1, but for the skin's red and green, which run to 255.
struct ColorKeys {
    std::string_view pattern;

    Key<float, std::string> operator()(int row, int column) const {
        const float high = row == SkinRow && column < 2 ? 255 : 1;
        return KeyFamily<float>{pattern, {0, high}}(row, column);
    }
};

/// The four keys of one head of hair. Team.h reads and writes them as one value.
struct HairKeys {
    constexpr HairKeys(std::string_view typeKey, std::string_view redKey, std::string_view greenKey,
                       std::string_view blueKey)
        : type{typeKey, {1, HairCount}}, red{redKey, {0, 255}}, green{greenKey, {0, 255}}, blue{blueKey, {0, 255}} {}

    KeyFamily<int> type;
    KeyFamily<int> red;
    KeyFamily<int> green;
    KeyFamily<int> blue;
};

namespace ranges {

/// Beyond any real play, yet low enough that sums and prices made from such numbers fit an int.
inline constexpr int Plenty = 999'999;

inline constexpr KeyRange<int> Flag{0, 1};
inline constexpr KeyRange<int> Count{0, Plenty};
/// The match divides by stats.
inline constexpr KeyRange<int> Stat{1, Plenty};
inline constexpr KeyRange<int> Team{0, TeamCount - 1};
inline constexpr KeyRange<int> Formation{0, FormationCount - 1};
inline constexpr KeyRange<int> Tier{1, MaxTier};
inline constexpr KeyRange<int> Trainings{0, 9'999};
inline constexpr KeyRange<float> Skin{0, 255};

} // namespace ranges

namespace keys {

// Settings and the application's state.
inline constexpr Key<bool> SOUND{"SOUND"};
inline constexpr Key<bool> FX{"FX"};
inline constexpr Key<bool> EFFECT{"EFFECT"};
/// 1 from going to the background until a match notices.
inline constexpr Key<int> HomeButton{"HomeButton", ranges::Flag};
/// The first-run defaults are written.
inline constexpr Key<bool> isStart{"isStart"};

// Currencies and unlocks.
inline constexpr Key<int> Gold{"Gold"};
inline constexpr Key<int> Vexel{"Vexel"};
inline constexpr KeyFamily<int> TeamUnlock{"TeamUnlock%d", ranges::Flag}; ///< (team)
/// A team is registered for player versus player.
inline constexpr Key<bool> PVPCheck{"PVPCheck"};

// The campaign team.
inline constexpr Key<std::string> Name{"Name"};
inline constexpr Key<std::string> Team{"Team"};
inline constexpr Key<int> POW{"POW", ranges::Stat};
inline constexpr Key<int> SPEED{"SPEED", ranges::Stat};
inline constexpr Key<int> STEMINA{"STEMINA", ranges::Stat};
inline constexpr Key<int> Stripe1{"Stripe1", ranges::Flag};
inline constexpr Key<int> Stripe2{"Stripe2", ranges::Flag};
inline constexpr ColorKeys MyColor{"MyColor%d%d"};
inline constexpr Key<int> Tier{"Tier", ranges::Tier};
inline constexpr Key<int> TierIndex{"TierIndex", ranges::Team};
inline constexpr Key<int> PlayerIndex{"PlayerIndex", ranges::Team};
inline constexpr Key<int> FormationType{"FormationType", ranges::Formation};
/// (member)
inline constexpr HairKeys Hair{"HairType%d", "HairColor_R%d", "HairColor_G%d", "HairColor_B%d"};
inline constexpr KeyFamily<float> SkinColor_B{"SkinColor_B%d", ranges::Skin}; ///< (member)
inline constexpr KeyFamily<int> GoalCount{"GoalCount%d", ranges::Count};      ///< (member)
inline constexpr Key<int> ExMAXTier{"ExMAXTier", {0, MaxTier}};

// The season.
inline constexpr Key<bool> isContinue{"isContinue"};
inline constexpr Key<bool> isFirst{"isFirst"};
inline constexpr Key<bool> isLeague{"isLeague"};
inline constexpr Key<int> selectLeague{"selectLeague", {0, LeagueCount - 1}};
/// The highest open league; `LeagueCount` once all are won.
inline constexpr Key<int> UnlockLeague{"UnlockLeague", {0, LeagueCount}};
inline constexpr Key<int> Victory{"Victory", {0, StageCount - 1}};
/// The month from 0; `MonthCount` ends the year.
inline constexpr Key<int> Date{"Date", {0, MonthCount}};
inline constexpr Key<int> MonthCheck{"MonthCheck", ranges::Flag};
inline constexpr Key<int> Win{"Win", ranges::Count};
inline constexpr Key<int> Lose{"Lose", ranges::Count};
inline constexpr Key<LeagueOutcome> LeagueResult{"LeagueResult"};
inline constexpr Key<CampaignEvent> EventType{"EventType"};
inline constexpr Key<RetireKind> RetireType{"RetireType"};
inline constexpr Key<int> YearEnd{"YearEnd", ranges::Count};
inline constexpr Key<int> BuyCount{"BuyCount", ranges::Trainings};
inline constexpr Key<int> BuyCount2{"BuyCount2", ranges::Trainings};
inline constexpr Key<int> EnemyType{"EnemyType", ranges::Team};
inline constexpr Key<int> EnemyFormation{"EnemyFormation", ranges::Formation};
/// The length of the bracket's list, whose slots are numbered from 1.
inline constexpr Key<int> EnemyNum{"EnemyNum", {0, TeamCount}};
inline constexpr KeyFamily<int> MatchEnemyType{"MatchEnemyType%d", ranges::Team};                ///< (slot)
inline constexpr KeyFamily<int> MatchEnemyFormation{"MatchEnemyFormation%d", ranges::Formation}; ///< (slot)
inline constexpr Key<int> SubLeague{"SubLeague", {1, 8}};
/// The next opponent's shown members, numbered from 1.
inline constexpr HairKeys Hair2{"Hair2Type%d", "Hair2ColorR%d", "Hair2ColorG%d", "Hair2ColorB%d"};

// The coming match.
inline constexpr Key<MatchMode> SelectType{"SelectType"};
/// In gold, unless it is `VexelPrize`.
inline constexpr Key<int> MatchPrice{"MatchPrice", ranges::Count};
inline constexpr Key<int> BGType{"BGType", {1, StadiumCount}};
inline constexpr Key<int> Type1p{"1pType", ranges::Team};
inline constexpr Key<int> Type2p{"2pType", ranges::Team};
inline constexpr Key<int> Formation1p{"1pFormation", ranges::Formation};
inline constexpr Key<int> Formation2p{"2pFormation", ranges::Formation};
/// (side 1 or 2, shown member)
inline constexpr HairKeys ExHair{"ExHair%dType%d", "ExHair%dColor_R%d", "ExHair%dColor_G%d", "ExHair%dColor_B%d"};

// The copy of the campaign team that is registered for player versus player.
inline constexpr Key<std::string> PVPName{"PVPName"};
inline constexpr Key<std::string> PVPTeam{"PVPTeam"};
inline constexpr Key<int> PVPTier{"PVPTier", ranges::Tier};
inline constexpr Key<int> PVPPOW{"PVPPOW", ranges::Count};
inline constexpr Key<int> PVPSPEED{"PVPSPEED", ranges::Count};
inline constexpr Key<int> PVPSTEMINA{"PVPSTEMINA", ranges::Count};
inline constexpr Key<int> PVPStripe1{"PVPStripe1", ranges::Flag};
inline constexpr Key<int> PVPStripe2{"PVPStripe2", ranges::Flag};
inline constexpr ColorKeys PVPColor{"PVPColor%d%d"};
/// (member)
inline constexpr HairKeys PVPHair{"PVPHairType%d", "PVPHairColor_R%d", "PVPHairColor_G%d", "PVPHairColor_B%d"};
inline constexpr KeyFamily<float> PVPSkinColor_B{"PVPSkinColor_B%d", ranges::Skin}; ///< (member)
inline constexpr Key<int> PVPFormationType{"PVPFormationType", ranges::Formation};
inline constexpr Key<int> PVPIndex{"PVPIndex", ranges::Team};
/// The wins that the match counts. `PVPWIN` is another key.
inline constexpr Key<int> PVPWin{"PVPWin", ranges::Count};
inline constexpr Key<int> PVPWIN{"PVPWIN", ranges::Count};
inline constexpr Key<std::string> PVPMYID{"PVPMYID"};
inline constexpr Key<std::string> PVPENEMYID{"PVPENEMYID"};

// Tutorials, review prompts, videos and rewards. Times are seconds since the epoch.
inline constexpr Key<bool> isTuto{"isTuto"};
inline constexpr Key<bool> isTitleTuto{"isTitleTuto"};
inline constexpr Key<bool> isReview{"isReview"};
inline constexpr Key<bool> isreview1{"isreview1"};
inline constexpr Key<bool> isreview2{"isreview2"};
inline constexpr Key<float> ADTime{"ADTime"};
inline constexpr Key<bool> isMoreReward{"isMoreReward"};
inline constexpr Key<std::string> MoreRewardTime{"MoreRewardTime"};

} // namespace keys

} // namespace kickvolt
