/*
 * Builds the bar from its picture, two shop buttons and text labels, then keeps the currency
 * amounts current with a timer that renews itself. The win and loss counts are read once, during
 * construction, so a bar that is already showing does not follow them.
 */
#include "widgets/CurrencyBar.h"

#include "foundation/DataManager.h"
#include "foundation/GameData.h"
#include "widgets/Layout.h"

namespace kickvolt {

namespace {

constexpr float TextSize = 15;
constexpr Color WinColor{178, 217, 255};
constexpr Color LoseColor{255, 178, 178};
/// Between one number's start and the next number or coin.
constexpr float SlotWidth = 62;

// Fits again after each change of text, since the width changes with the digits. A text 93 wide is
// scaled by 62 / 93, about 0.67, and a shorter one later returns to full size.
void showInSlot(Label& label, std::string_view pattern, int number) {
    label.setText(format(pattern, number));
    fitWidth(label, SlotWidth);
}

} // namespace

CurrencyBar::CurrencyBar(ShopScreen& screen, BarStyle style) : Sprite("ui/mainbar.png") {
    place(onCanvas({0, canvasTop() - 56}));
    add(makeMenu({plainButton("ui/goldplus", onPanel({456, 0}), [&screen] { screen.OpenGold(); }),
                  plainButton("ui/vexelplus", onPanel({592, 0}), [&screen] { screen.OpenVexel(); })}));

    const bool inCampaign = style == BarStyle::Campaign;
    if (inCampaign) add(makeText(monthLabel(keys::Date.get()), TextSize), onPanel({188, 8}));
    const int wins = inCampaign ? keys::Win.get() : keys::PVPWin.get();
    showInSlot(*add(makeText("", TextSize, WinColor), onPanel({234, 8})), "Win: %d", wins);
    showInSlot(*add(makeText("", TextSize, LoseColor), onPanel({300, 8})), "Lose: %d", keys::Lose.get());

    // Anchored at the right, the amounts grow leftwards, away from the plus buttons that start two
    // pixels further on.
    goldLabel = add(makeText("", TextSize), {.at = {454, 8}, .anchor = Anchor::BottomRight});
    vexelLabel = add(makeText("", TextSize), {.at = {590, 8}, .anchor = Anchor::BottomRight});
    // Must follow the creation of both labels, which the refresh dereferences.
    UIChange();
}

void CurrencyBar::refresh() {
    showInSlot(*goldLabel, "%d", DataManager::getGold());
    showInSlot(*vexelLabel, "%d", DataManager::getVexel());
}

// Each call schedules the next, so a second call from elsewhere would start a second chain of
// timers.
void CurrencyBar::UIChange() {
    refresh();
    after(0.5f, [this] { UIChange(); });
}

Shared<CurrencyBar> makeCurrencyBar(ShopScreen& screen, BarStyle style) {
    return std::make_shared<CurrencyBar>(screen, style);
}

} // namespace kickvolt
