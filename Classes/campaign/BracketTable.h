#pragma once

#include "campaign/Bracket.h"
#include "engine/Geometry.h"

// What the bracket screen reveals of a drawn bracket: the current stage, up to the round that comes next.

namespace kickvolt {

enum class TableFrame { FourTeams, EightTeams };

enum class Standing { CampaignTeam, Running, KnockedOut };

struct TableEntry {
    int team = 0;
    Standing standing = Standing::Running;
    /// The lower left corner of its box, in the frame's pixels.
    Vec2 corner;
};

struct BracketTable {
    TableFrame frame = TableFrame::FourTeams;
    /// From 1 during a group stage, otherwise 0.
    int group = 0;
    /// Round after round. A team that has advanced has an entry in each of its rounds.
    std::vector<TableEntry> entries;
};

/// The table after `wins` wins, which must be fewer than the league needs.
BracketTable readBracket(const Bracket& bracket, int wins);

} // namespace kickvolt
