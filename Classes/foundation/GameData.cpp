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

float GameData::setBallSpeed(float power, float stamina, float maxStamina) {
    const float freshness = (stamina + maxStamina) / (maxStamina + maxStamina);
    return (freshness + freshness) * (power + 12) / (power + 50) * 4.8f;
}

float GameData::setMoveSpeed(float speed, float stamina, float maxStamina) {
    const float pace = (speed + 1) / (speed + 100);
    return (pace + pace) * (stamina / maxStamina) * 5;
}

float GameData::DelayDown(float knockDistance, float stamina, float maxStamina) {
    return (knockDistance + 30) * 5 * (maxStamina / stamina);
}

float GameData::DelayDown2(float knockDistance, float stamina, float maxStamina) {
    return (knockDistance + 10) * (maxStamina * 0.5f / stamina);
}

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
