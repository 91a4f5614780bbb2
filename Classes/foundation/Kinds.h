#pragma once

#include "foundation/Prelude.h"

// The counts and kinds that all screens share. The enumerators' numbers are in save files.

namespace kickvolt {

inline constexpr int TeamCount = 64;
inline constexpr int TeamsPerTier = 8;
inline constexpr int FormationCount = 16;
inline constexpr int LeagueCount = 9;
/// The first league is one match, without a bracket.
inline constexpr int SingleMatchLeague = 0;
inline constexpr int StageCount = 6;
inline constexpr int MonthCount = 12;
inline constexpr int StadiumCount = 8;
/// A whole stadium image, whose pixels are the pitch units that formations are given in.
inline constexpr Size PitchSize{1620, 945};
inline constexpr int SquadSize = 11;
/// The members of a side that the screens before a match show.
inline constexpr int ShownMembers = 3;
/// A trained team can rise above the eight tiers of the built-in ones.
inline constexpr int MaxTier = 10;
/// Hair pictures are numbered from 1.
inline constexpr int HairCount = 70;
inline constexpr int DarkestSkin = 10;
inline constexpr int LightestSkin = 190;

/// The stored prize of a match that stands for one Vexel. Any other is that much gold.
inline constexpr int VexelPrize = 1;

enum MatchMode : int {
    SelectCampaign,
    Select1PVs2P,
    Select1PVsCPU,
    SelectPVP,
    /// Never stored: what a number that names none of the others reads as, such as a later version might leave.
    /// Its match is an exhibition that writes nothing of the campaign, and team selection only shows the teams.
    SelectUnknown = -1,
};

enum CampaignEvent : int { EventOpening, EventRestart, EventRetire, EventEnding = 4 };

enum RetireKind : int { RetireNone, RetireHalfReward, RetireFullReward };

enum LeagueOutcome : int { ResultNone, ResultWin, ResultLose };

// Whether a number from a save file is one of the enumerators.

constexpr bool isKnown(MatchMode mode) {
    return mode >= SelectCampaign && mode <= SelectPVP;
}
constexpr bool isKnown(CampaignEvent event) {
    return (event >= EventOpening && event <= EventRetire) || event == EventEnding;
}
constexpr bool isKnown(RetireKind kind) {
    return kind >= RetireNone && kind <= RetireFullReward;
}
constexpr bool isKnown(LeagueOutcome outcome) {
    return outcome >= ResultNone && outcome <= ResultLose;
}

/// Read as the campaign, an unknown mode would charge for teams and count matches that were never played in it.
constexpr MatchMode unknownKind(MatchMode /*stored*/) {
    return SelectUnknown;
}

} // namespace kickvolt
