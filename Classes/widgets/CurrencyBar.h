#pragma once

#include "engine/Label.h"
#include "engine/Sprite.h"
#include "widgets/ShopScreen.h"

namespace kickvolt {

enum class BarStyle {
    FrontEnd, ///< Counts the wins against other players.
    Campaign, ///< Counts the campaign's wins, and names the month.
};

/// The strip along the top of a screen: the record, the two currencies and the buttons that open the shop.
/// It follows the stored amounts by itself, twice a second.
class CurrencyBar : public Sprite {
public:
    /// `screen` must outlive the bar, as it does when the bar is in its tree.
    CurrencyBar(ShopScreen& screen, BarStyle style);

    /// Shows the stored amounts at once.
    void refresh();

private:
    void UIChange();

    Shared<Label> goldLabel;
    Shared<Label> vexelLabel;
};

/// Already in its place.
Shared<CurrencyBar> makeCurrencyBar(ShopScreen& screen, BarStyle style);

} // namespace kickvolt
