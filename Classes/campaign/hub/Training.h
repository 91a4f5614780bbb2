#pragma once

#include "foundation/Team.h"

#include <array>

namespace kickvolt {

enum Stat { StatPower, StatSpeed, StatStamina };
inline constexpr int StatCount = 3;

/// Either way the stats' sum rises by one.
enum class Payment {
    Gold,  ///< A normal training: three points for its stat, at the cost of one from each of the others.
    Vexel, ///< A special training: one point for its stat.
};

struct Training {
    Stat stat;
    Payment payment;
};

/// In the order of the hub's buttons.
inline constexpr std::array<Training, 6> Trainings{{
    {StatPower, Payment::Gold},
    {StatPower, Payment::Vexel},
    {StatSpeed, Payment::Gold},
    {StatSpeed, Payment::Vexel},
    {StatStamina, Payment::Gold},
    {StatStamina, Payment::Vexel},
}};

inline constexpr int StatFloor = 30;
inline constexpr int StatCap = 999;

/// Indexed by Stat.
std::array<int, StatCount> valuesOf(const TeamStats& stats);

TeamStats statsAfter(const TeamStats& stats, Training training);

/// While any stat is at the floor, gold trains only such a stat. Vexel trains no stat that is at the cap.
bool isLocked(const TeamStats& stats, Training training);

// A price doubles with each training of its kind bought since the last match, up to the int limit.

int goldPriceAt(int tier, int bought);
int vexelPriceAt(int bought);

} // namespace kickvolt
