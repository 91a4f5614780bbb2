#pragma once

#include "figures/FigureTypes.h"
#include "foundation/Team.h"

#include <optional>

// What the stored match mode says of a figure: where its stats, skin and hair come from.

namespace kickvolt {

/// Before the role's factors. Each is at least 1.
struct BaseStats {
    float power = 100;
    float speed = 100;
    float stamina = 100;
};

BaseStats baseStatsOf(PlayerTeam team);

Color homeSkinOf(int index);

/// Drawn anew for a member whose hair no screen has shown.
Hair hairOf(PlayerTeam team, int index);

/// What a figure says when its team has won the league.
std::optional<std::string> boastOf(PlayerTeam team, int index);

} // namespace kickvolt
