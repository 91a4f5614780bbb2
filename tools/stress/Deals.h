#pragma once

#include "engine/Store.h"

#include <span>

namespace kickvolt {

class Driver;

/// Something paid for something, or something earned.
struct Deal {
    std::string_view name;
    /// Stores what the deal needs beyond `prepareDeals`.
    void (*prepare)(Driver&);
    /// Makes it by real inputs, and lets it settle.
    void (*make)(Driver&);
};

std::span<const Deal> everyDeal();

/// Gives the player a young campaign and money to spend, whatever he had before.
void prepareDeals(Driver& driver);

/// The stored values that are payment or goods, and the achievements.
engine::Store::Values ledger();

} // namespace kickvolt
