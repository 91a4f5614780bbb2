#pragma once

#include "widgets/Layout.h"

// Popups are built on a layer of their own, and closed by emptying it.

namespace kickvolt {

/// Darkens the screen. It blocks no touch.
void addDimmer(Node& layer);

/// The dimmer and, on it, the standard table. Gives the table.
Shared<Sprite> addPopupFrame(Node& layer);

/// The standard table's buttons: one in the middle, or one in each corner.
void addOkButton(Node& table, Callback ok);
void addCancelAndOk(Node& table, Callback cancel, Callback ok);

/// A black line centred on the standard table at height `y`.
void addPopupLine(Node& table, std::string_view text, float y, float size = 19);

/// Asks the player to rate the game. OK remembers it and opens the rating page; both buttons then `close`.
void addReviewPopup(Node& layer, const Callback& close);

} // namespace kickvolt
