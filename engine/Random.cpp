/*
 * Maps the engine generator's draws onto ranges: the integer draw rejects and folds, the real one
 * scales, and chance and sign rest on the integer one.
 */
#include "engine/Random.h"

#include "engine/Engine.h"

#include <cassert>
#include <cmath>

// The standard library's distributions differ between implementations, hence our own.

namespace engine {

int randomInt(int low, int high) {
    assert(low <= high);
    constexpr std::uint64_t Outcomes = std::uint64_t{1} << 32;
    const auto span = static_cast<std::uint64_t>(std::int64_t{high} - low + 1);
    // For a span of 6, 2^32 % 6 is 4, so the top 4 outcomes are drawn again; folding them in would
    // favour the low results.
    const std::uint64_t unbiased = Outcomes - Outcomes % span;

    std::uint64_t drawn = 0;
    do {
        drawn = Engine::current().random();
    } while (drawn >= unbiased);
    return static_cast<int>(low + static_cast<std::int64_t>(drawn % span));
}

float randomReal(float low, float high) {
    // The top 24 bits fill a float's mantissa exactly.
    const float unit = static_cast<float>(Engine::current().random() >> 8) * 0x1p-24f;
    const float value = low + (high - low) * unit;
    // Rounding can lift the sum to `high` itself, which the range excludes.
    return value == high ? std::nextafter(high, low) : value;
}

bool randomChance(int times, int outOf) {
    return randomInt(1, outOf) <= times;
}

float randomSign() {
    return randomChance(1, 2) ? -1.0f : 1.0f;
}

} // namespace engine
