#pragma once

#include "widgets/ScreenScene.h"

namespace kickvolt {

/// A screen with a currency bar, over which the shop can open.
class ShopScreen : public ScreenScene {
public:
    void OpenGold();
    void OpenVexel();

protected:
    /// Whether the bar's plus buttons act just now.
    virtual bool canOpenShop() const { return true; }

    /// The first step of every back handler. Gives whether there was a shop to close.
    static bool closeShop();
};

} // namespace kickvolt
