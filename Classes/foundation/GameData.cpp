#include "foundation/GameData.h"

#include <algorithm>
#include <cmath>

namespace kickvolt {

int formationsOnOffer(int tier) {
    constexpr std::array Counts{6, 8, 9, 10, 11, 12, 13, 14};
    return tier >= 1 && tier <= std::ssize(Counts) ? Counts[tier - 1] : FormationCount;
}

std::string_view monthLabel(int date) {
    return g_DateData[std::clamp(date, 0, MonthCount - 1)];
}

// Strength and speed follow curves of diminishing returns, (stat + a) / (stat + b): the ceiling is the factor after
// them, and about half of it is reached at a stat of b.

float GameData::setBallSpeed(float power, float stamina, float maxStamina) {
    const float freshness = (stamina + maxStamina) / (maxStamina + maxStamina);
    constexpr float Ceiling = 9.6f;
    return freshness * (power + 12) / (power + 50) * Ceiling;
}

float GameData::setMoveSpeed(float speed, float stamina, float maxStamina) {
    const float pace = (speed + 1) / (speed + 100);
    constexpr float Ceiling = 10;
    return pace * (stamina / maxStamina) * Ceiling;
}

float GameData::DelayDown(float knockDistance, float stamina, float maxStamina) {
    constexpr float LeastBlow = 30;
    constexpr float TicksPerPixel = 5;
    return (knockDistance + LeastBlow) * TicksPerPixel * (maxStamina / stamina);
}

float GameData::DelayDown2(float knockDistance, float stamina, float maxStamina) {
    constexpr float LeastBlow = 10;
    constexpr float TicksPerPixel = 0.5f;
    return (knockDistance + LeastBlow) * (maxStamina * TicksPerPixel / stamina);
}

// Curves that run from dark brown to pale pink as the skin number rises. Their numbers mean nothing apart.

float GameData::setR(float skin) {
    return std::trunc(257 - 10'900'000 / (skin * skin * skin + 67'000));
}

float GameData::setG(float skin) {
    return std::trunc(470 - 100'000 / (skin + 228));
}

float GameData::setB(float skin) {
    return std::trunc((skin - 102) / 153 * 151 + 24);
}

} // namespace kickvolt
