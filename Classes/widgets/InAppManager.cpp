/*
 * Runs the shop popup: a table of three offers over a dimmer, with a tab for each currency.
 * Opening adds both to the host node, which owns them, while the manager keeps weak references and
 * takes the table's expiry to mean that the shop is closed. Switching tabs empties the table and
 * fills it again, so the popup itself stays in place.
 */
#include "widgets/InAppManager.h"

#include "engine/Log.h"
#include "engine/Services.h"
#include "foundation/DataManager.h"
#include "foundation/GameSharing.h"
#include "widgets/Layout.h"

namespace kickvolt {

namespace {

constexpr int SlotCount = 3;
constexpr float SlotSpacing = 165;

// Packs count from 1, slots from 0.
int packIn(int slot) {
    return slot + 1;
}

Shared<Button> tabButton(std::string_view stem, bool isShown, Vec2 corner, Callback callback) {
    const std::string image = localised(format("%s_%s.png", stem, isShown ? "on" : "off"));
    return placed(makeButton({image}, std::move(callback)), onPanel(corner));
}

} // namespace

InAppManager& InAppManager::getInstance() {
    return services().get<InAppManager>();
}

// Closes the popup first, because its buttons hold callbacks that capture this manager.
void InAppManager::releaseInstance() {
    getInstance().CloseInAppPop();
    services().release<InAppManager>();
}

void InAppManager::CreateInAppPop(Node& host, int z, ShopTab tab) {
    if (!popClosed()) return;
    GameSharing::CheckInApp();

    // The dimmer is itself a button, so a tap on it closes the shop. It lies one level below the
    // table.
    const auto dimmer = placed(makeButton({"ui/blackbg.png"}, [this] { CloseInAppPop(); }), midCanvas());
    dimmerMenu = host.add(makeMenu({dimmer}), z - 1);
    shopTable = host.add(localSprite("ui/shop_table.png"), midCanvas(z));
    if (tab == ShopTab::Gold) {
        CreateGold();
    } else {
        CreateVexel();
    }
}

void InAppManager::CloseInAppPop() {
    if (popClosed()) return;
    shopTable.lock()->remove();
    dimmerMenu.lock()->remove();
    // Resetting makes the shop count as closed at once, even if something still holds the sprite
    // for a moment.
    shopTable.reset();
}

// The shop must be open, since the table is used without a null check. The tab comes first because
// showing it removes the table's children, offers included.
void InAppManager::CreateGold() {
    showTab(ShopTab::Gold);
    for (int slot = 0; slot < SlotCount; ++slot) {
        const std::string price = format("@%d", DataManager::InAppGoldPrice(packIn(slot)));
        showOffer(slot,
                  {"ui/gold.png", DataManager::InAppGold(packIn(slot)), price, White, [this, slot] { BuyGold(slot); }});
    }
}

void InAppManager::CreateVexel() {
    showTab(ShopTab::Vexel);
    for (int slot = 0; slot < SlotCount; ++slot) {
        const std::string price(DataManager::InAppVexelPrice(packIn(slot)));
        showOffer(slot,
                  {"ui/vexel.png", DataManager::InAppVexel(packIn(slot)), price, PaleGold, [slot] { BuyVexel(slot); }});
    }
}

void InAppManager::BuyGold(int slot) {
    logDebug("InappBuyGold : %d", slot);
    // The gold is added only once the Vexel has been spent. Slot 0 pays the price of pack 1 and
    // receives the gold of pack 1.
    if (DataManager::spendVexel(DataManager::InAppGoldPrice(packIn(slot)))) {
        DataManager::addGold(DataManager::InAppGold(packIn(slot)));
    } else {
        CreateVexel();
    }
}

// Only passes the request on; no Vexel is credited here.
void InAppManager::BuyVexel(int slot) {
    GameSharing::InApp(packIn(slot));
}

void InAppManager::showTab(ShopTab tab) {
    const Shared<Sprite> table = shopTable.lock();
    table->removeChildren();
    table->add(makeMenu({
        plainButton("ui/b_x", onPanel({464, 228}), [this] { CloseInAppPop(); }),
        tabButton("ui/b_goldshop", tab == ShopTab::Gold, {116, 224}, [this] { CreateGold(); }),
        tabButton("ui/b_vexelshop", tab == ShopTab::Vexel, {288, 224}, [this] { CreateVexel(); }),
    }));
}

// Columns stand 165 panel pixels apart: slot 2 starts at 330, so its icon is at 403 and its buy
// button at 363.
void InAppManager::showOffer(int slot, const Offer& offer) {
    const Shared<Sprite> table = shopTable.lock();
    const float left = SlotSpacing * slot;
    table->add(makeSprite(offer.icon), onPanel({left + 73, 160}));
    table->add(makeAmount(format("x%d", offer.amount)), standingAt({left + 93, 138}));
    table->add(makeAmount(offer.price, offer.priceColor), standingAt({left + 93, 76}));
    table->add(makeMenu({localButton("ui/b_buy", onPanel({left + 33, 24}), offer.buy)}));
}

} // namespace kickvolt
