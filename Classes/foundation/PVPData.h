#pragma once

#include "foundation/Team.h"

#include <array>
#include <cstdint>
#include <optional>

namespace kickvolt {

/// A team as players exchange it. It travels as two leaderboard scores, each a 1 and 18 decimal digits:
///
///     team number   1 wwww s s ppp sss ttt kkk    wins, the two stripes, power, speed, stamina, skin
///     kit number    1 RRR GGG BBB rrr ggg bbb     shirt, pants
struct s_PVPData {
    std::int64_t data = 0;  ///< The team number.
    std::int64_t data2 = 0; ///< The kit number.
    std::string name;       ///< Outside input: never use it as a format.
    int rank = 0;
    int win = 0;
    bool stripe1 = false;
    bool stripe2 = false;
    int pow = 0;
    int speed = 0;
    int stamina = 0;
    int skin = 0;
    Color shirtColor = Black;
    Color pantsColor = Black;
    int formation = 0;
    /// Drawn at random, for an opponent only.
    std::array<int, ShownMembers> hairType{1, 1, 1};
    std::array<Color, ShownMembers> hairColor{};

    /// Every stat is at least 1, even of a record that was never filled.
    TeamStats stats() const;
    void setStats(const TeamStats& stats);
    Kit kit() const { return {shirtColor, pantsColor, stripe1, stripe2}; }
    void setKit(const Kit& kit);
    /// Of one of the shown members.
    Look look(int member) const { return {kit(), skinTint(skin), {hairType[member], hairColor[member]}}; }

    /// Makes the two numbers. A value too large for its digits travels as all nines.
    void pack();
    /// Reads the two numbers. If they are no playable team, it changes nothing and gives false.
    bool unpack();
};

/// The team that two leaderboard scores stand for, unpacked; nothing if they are no playable team.
std::optional<s_PVPData> teamOfScores(double teamScore, double kitScore);

} // namespace kickvolt
