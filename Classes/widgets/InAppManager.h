#pragma once

#include "engine/Menu.h"
#include "foundation/Prelude.h"

namespace kickvolt {

enum class ShopTab { Gold, Vexel };

/// The shop: a popup that sells gold for Vexel, and Vexel through the activity.
/// Its nodes belong to the screen that it was opened on, so it closes when that screen leaves.
class InAppManager {
public:
    static InAppManager& getInstance();
    static void releaseInstance();

    /// Ignored while the shop is open.
    void CreateInAppPop(Node& host, int z, ShopTab tab);
    void CloseInAppPop();
    bool popClosed() const { return shopTable.expired(); }

    void CreateGold();
    void CreateVexel();

    /// Slots count from 0. Without enough Vexel it turns to the tab that sells them.
    void BuyGold(int slot);
    static void BuyVexel(int slot);

private:
    struct Offer {
        std::string_view icon;
        int amount;
        std::string price;
        Color priceColor;
        Callback buy;
    };

    /// Empties the table and gives it its close button and its tabs.
    void showTab(ShopTab tab);
    void showOffer(int slot, const Offer& offer);

    Weak<Sprite> shopTable;
    Weak<Menu> dimmerMenu;
};

} // namespace kickvolt
