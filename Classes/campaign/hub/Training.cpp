/*
 * Works out what a training does, when it is barred and what it costs, from the arguments alone
 * and without touching stored state.
 */
#include "campaign/hub/Training.h"

#include <algorithm>
#include <cmath>

namespace kickvolt {

namespace {

constexpr std::array<int, MaxTier> BasePrices{300, 500, 700, 1000, 1400, 1900, 2500, 3200, 4000, 5000};

// The product is formed as a double, so it can pass the int limit before hold brings it back into
// range.
int doubled(int price, int times) {
    return KeyRange<int>{}.hold(std::ldexp(price, times));
}

} // namespace

std::array<int, StatCount> valuesOf(const TeamStats& stats) {
    return {stats.pow, stats.speed, stats.stamina};
}

TeamStats statsAfter(const TeamStats& stats, Training training) {
    constexpr int NormalGain = 3;
    const auto change = [training](Stat stat) {
        if (training.payment == Payment::Gold) return stat == training.stat ? NormalGain : -1;
        return stat == training.stat ? 1 : 0;
    };
    return {stats.pow + change(StatPower), stats.speed + change(StatSpeed), stats.stamina + change(StatStamina)};
}

bool isLocked(const TeamStats& stats, Training training) {
    const int own = valuesOf(stats)[training.stat];
    if (training.payment == Payment::Vexel) return own >= StatCap;
    // With stats of 30, 40 and 50, gold is open to the first stat only.
    return own > StatFloor && std::min({stats.pow, stats.speed, stats.stamina}) <= StatFloor;
}

int goldPriceAt(int tier, int bought) {
    // Tiers count from 1 to MaxTier, and the index is not checked. Tier 3 after two purchases
    // costs 700 * 4 = 2800.
    return doubled(BasePrices[tier - 1], bought);
}

int vexelPriceAt(int bought) {
    return doubled(1, bought);
}

} // namespace kickvolt
