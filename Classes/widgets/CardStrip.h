#pragma once

#include "engine/ScrollView.h"
#include "widgets/ScrollMenu.h"

// A layer that is wider than the canvas and scrolls sideways, and the row of cards that such a strip holds.

namespace kickvolt {

inline constexpr float CardSpacing = 304;
inline constexpr float StripMargin = 32;

/// The left edge of a card on its strip.
constexpr float cardLeft(int index) {
    return StripMargin + CardSpacing * static_cast<float>(index);
}

/// Gives `strip` that size, and shows it on `screen` across the canvas's width.
Shared<ScrollView> addStrip(Node& screen, const Shared<Layer>& strip, Size size);

/// The menu for the cards' buttons. It leaves the top of the screen to the bar.
Shared<ScrollMenu> addCardMenu(Layer& strip);

} // namespace kickvolt
