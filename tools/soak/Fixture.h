#pragma once

#include <cstdint>

namespace kickvolt {

class Driver;

/// Stores a match-up drawn from the seed alone, and brings its match on stage: any mode, league and formations,
/// and teams from feeble to far stronger than training can make them.
void openRandomMatch(Driver& driver, std::uint32_t seed);

} // namespace kickvolt
