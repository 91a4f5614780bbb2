/*
 * Keeps buttons usable inside a scrolling view. A touch that starts on an item inside the window
 * is shared, so the view can scroll with it, and one that ends is either handed to Menu as a tap
 * or cancelled as a drag.
 */
#include "widgets/ScrollMenu.h"

#include "engine/Director.h"
#include "engine/Log.h"

#include <cmath>

namespace kickvolt {

namespace {
/// How far from its start, on either axis, a tap may end.
constexpr float TapReach = 20;
} // namespace

Shared<ScrollMenu> ScrollMenu::createWithArray(Vec2 origin, Size size, const std::vector<Shared<Button>>& items) {
    auto menu = std::make_shared<ScrollMenu>();
    menu->setScrollView(origin, size);
    menu->initWithArray(items);
    return menu;
}

void ScrollMenu::initWithArray(const std::vector<Shared<Button>>& items) {
    setPosition(canvasSize().centre());
    for (int z = 0; const Shared<Button>& item : items) add(item, z++);
}

void ScrollMenu::setScrollView(Vec2 origin, Size size) {
    if (size.width > 0 && size.height > 0) {
        clipRect = {origin.x, origin.y, size.width, size.height};
    } else {
        logError("ScrollMenu::setScrollView is fail !!!");
    }
}

// The window is tested first, so an item scrolled out of it cannot be pressed.
Claim ScrollMenu::onTouchBegan(const Touch& touch) {
    const bool onItem = isTouchInside(touch) && Menu::onTouchBegan(touch) != Claim::Ignore;
    return onItem ? Claim::Share : Claim::Ignore;
}

void ScrollMenu::onTouchEnded(const Touch& touch) {
    const Vec2 travel = touch.location - touch.start;
    // Each axis is tested alone: a travel of (20, 20) is still a tap, (21, 0) is not.
    if (std::abs(travel.x) > TapReach || std::abs(travel.y) > TapReach) {
        onTouchCancelled();
    } else {
        Menu::onTouchEnded(touch);
    }
}

} // namespace kickvolt
