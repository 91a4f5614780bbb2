#pragma once

#include "engine/Color.h"
#include "foundation/Kinds.h"
#include "foundation/Language.h"

#include <array>
#include <span>

namespace kickvolt {

/// What a figure's role makes of its team's stats.
struct StatusData {
    float powerFactor;
    float speedFactor;
    float staminaFactor;
    float launchElevation;
};

/// Squad slots hold the forwards first, then the midfielders, the defenders and last the goalkeeper.
struct FormationTypeData {
    int forwards;
    int midfielders;
    int defenders;
    std::string_view formationName;
};

struct TeamData {
    int tier;
    int powShare; ///< The three shares are percentages of `statTotal`.
    int speedShare;
    int staminaShare;
    int price; ///< In gold or in Vexel: see `isPricedInGold`.
    int statTotal;
};

struct ColorData {
    float skinB; ///< The skin number.
    Color shirtColor;
    Color pantsColor;
    bool stripe1; ///< A striped shirt.
    bool stripe2; ///< Striped pants.
};

struct TeamNameData {
    Translated clubName;
    Translated nickname;
};

struct BallData {
    float velocityFactor;  ///< On the launch's velocity and spin.
    float bounceKeep;      ///< On the ground speed at each bounce.
    float bounceLift;      ///< On the vertical speed at each bounce.
    float rollFriction;    ///< On the ground speed at each tick of rolling.
    float keeperHitFactor; ///< On the stamina that a save costs.
};

struct WinData {
    Translated leagueName;
    int winsNeeded;
    int prize; ///< In gold. The first league's is also the prize of a match outside the campaign.
};

/// A typical way to share out a stat total, in percent.
struct DefaultData {
    float powShare;
    float speedShare;
    float staminaShare;
    int total;
};

/// By figure type less one.
extern const std::array<StatusData, 9> g_StatusData;
extern const std::array<FormationTypeData, FormationCount> g_FormationTypeData;
/// Each squad slot's spot in pitch units, for the side that defends the left goal.
extern const std::array<std::array<Vec2, SquadSize>, FormationCount> g_FormationData;
extern const std::array<TeamData, TeamCount> g_TeamData;
extern const std::array<ColorData, TeamCount> g_ColorData;
extern const std::array<TeamNameData, TeamCount> g_TeamNameData;
extern const std::array<DefaultData, TeamsPerTier> g_DefaultData;
/// By ball kind.
extern const std::array<BallData, 7> g_BallData;
extern const std::array<WinData, LeagueCount> g_WinData;

/// The tips of the break screen.
extern const std::array<Translated, 15> g_LoadingData;
extern const std::array<std::string_view, MonthCount> g_DateData;
/// The names of the knockout stages; the last is the final.
extern const std::array<Translated, StageCount> g_MatchData;
/// The cut-scene's lines for `EventOpening`, `EventRestart` and `EventRetire`.
extern const std::array<std::span<const Translated>, 3> g_EndingData;

/// The first three teams of each tier cost gold, the others Vexel.
constexpr bool isPricedInGold(int team) {
    return team % TeamsPerTier < 3;
}

/// A team of that tier may play the formations below this number.
int formationsOnOffer(int tier);

/// The label of a campaign date. The year's end still shows December.
std::string_view monthLabel(int date);

/// The stat formulas. The order of their operations is fixed, since replays depend on every rounding.
/// Stamina and its maximum must be above zero.
struct GameData {
    /// The strength of a kick.
    static float setBallSpeed(float power, float stamina, float maxStamina);
    /// The walking speed.
    static float setMoveSpeed(float speed, float stamina, float maxStamina);
    /// How long a figure that was knocked down stays stunned.
    static float DelayDown(float knockDistance, float stamina, float maxStamina);
    /// The same for a goalkeeper.
    static float DelayDown2(float knockDistance, float stamina, float maxStamina);

    /// The red and the green that go with a skin number, which is itself the blue. Whole numbers.
    static float setR(float skin);
    static float setG(float skin);
    static float setB(float skin);
};

} // namespace kickvolt
