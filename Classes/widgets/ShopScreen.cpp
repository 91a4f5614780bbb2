/*
 * Opens the shop over the current screen at the gold or the vexel tab, if canOpenShop() agrees,
 * and closes it again on behalf of back handlers.
 */
#include "widgets/ShopScreen.h"

#include "widgets/InAppManager.h"

namespace kickvolt {

namespace {
constexpr int ShopZ = 100;
}

void ShopScreen::OpenGold() {
    if (canOpenShop()) InAppManager::getInstance().CreateInAppPop(*this, ShopZ, ShopTab::Gold);
}

void ShopScreen::OpenVexel() {
    if (canOpenShop()) InAppManager::getInstance().CreateInAppPop(*this, ShopZ, ShopTab::Vexel);
}

bool ShopScreen::closeShop() {
    InAppManager& shop = InAppManager::getInstance();
    if (shop.popClosed()) return false;
    shop.CloseInAppPop();
    return true;
}

} // namespace kickvolt
