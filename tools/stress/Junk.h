#pragma once

#include <random>
#include <string>

namespace kickvolt {

class Driver;

/// Overwrites some or all of the keys that the game knows with wrong types, extremes, not-a-number, broken UTF-8,
/// and small numbers that are sound alone but not together.
void storeJunk(Driver& driver);

/// Cuts the file short, or changes some of its bytes. One that is missing or empty stays so.
void damageFile(const std::string& file, std::mt19937& dice);

} // namespace kickvolt
