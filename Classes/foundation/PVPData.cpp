#include "foundation/PVPData.h"

#include <algorithm>

namespace kickvolt {

namespace {

constexpr std::int64_t Lead = 1'000'000'000'000'000'000;
constexpr int Group = 1'000;

/// How many values each field of a number can hold, from the top.
constexpr std::array TeamFields{10'000, 10, 10, Group, Group, Group, Group};
constexpr std::array KitFields{Group, Group, Group, Group, Group, Group};

/// Doubles of this size lie up to 256 apart, so a number arrives off by as much as half of that.
constexpr int WorstRounding = 128;

template <std::size_t N> std::int64_t join(const std::array<int, N>& values, const std::array<int, N>& fields) {
    std::int64_t number = 0;
    for (std::size_t i = 0; i < N; ++i) number = number * fields[i] + std::clamp(values[i], 0, fields[i] - 1);
    return Lead + number;
}

template <std::size_t N> std::array<int, N> split(std::int64_t number, const std::array<int, N>& fields) {
    std::array<int, N> values{};
    for (std::size_t i = N; i-- > 0; number /= fields[i]) values[i] = static_cast<int>(number % fields[i]);
    return values;
}

/// No honest low group is above 255, so one this high has borrowed from the group before it.
std::int64_t withBorrowReturned(std::int64_t number) {
    const std::int64_t low = number % Group;
    return low >= Group - WorstRounding ? number - low + Group : number;
}

/// 0, which is no packed number, for a score that no such integer can hold.
std::int64_t numberOf(double score) {
    return score > 0 && score < 2.0 * Lead ? static_cast<std::int64_t>(score) : 0;
}

bool isPacked(std::int64_t number) {
    return number >= Lead && number < 2 * Lead && withBorrowReturned(number) < 2 * Lead;
}

} // namespace

TeamStats s_PVPData::stats() const {
    return {ranges::Stat.hold(pow), ranges::Stat.hold(speed), ranges::Stat.hold(stamina)};
}

void s_PVPData::setStats(const TeamStats& stats) {
    pow = stats.pow;
    speed = stats.speed;
    stamina = stats.stamina;
}

void s_PVPData::setKit(const Kit& kit) {
    shirtColor = kit.shirt;
    pantsColor = kit.pants;
    stripe1 = kit.stripedShirt;
    stripe2 = kit.stripedPants;
}

void s_PVPData::pack() {
    data = join({win, stripe1, stripe2, pow, speed, stamina, skin}, TeamFields);
    data2 = join({shirtColor.r, shirtColor.g, shirtColor.b, pantsColor.r, pantsColor.g, pantsColor.b}, KitFields);
}

bool s_PVPData::unpack() {
    if (!isPacked(data) || !isPacked(data2)) return false;
    const auto [wins, shirtStripe, pantsStripe, power, pace, endurance, skinNumber] =
        split(withBorrowReturned(data), TeamFields);
    if (std::max(shirtStripe, pantsStripe) > 1 || std::min({power, pace, endurance}) < 1) return false;

    const auto channels = split(withBorrowReturned(data2), KitFields);
    const auto colorFrom = [&](int red) { return Color::of(channels[red], channels[red + 1], channels[red + 2]); };
    win = wins;
    skin = std::clamp(skinNumber, DarkestSkin, LightestSkin);
    setStats({power, pace, endurance});
    setKit({colorFrom(0), colorFrom(3), shirtStripe == 1, pantsStripe == 1});
    return true;
}

std::optional<s_PVPData> teamOfScores(double teamScore, double kitScore) {
    s_PVPData team;
    team.data = numberOf(teamScore);
    team.data2 = numberOf(kitScore);
    if (!team.unpack()) return std::nullopt;
    return team;
}

} // namespace kickvolt
