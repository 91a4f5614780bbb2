/*
 * Shows a wide layer through a scroll view that spans the canvas, and gives such a layer an
 * initially empty menu for its cards' buttons.
 */
#include "widgets/CardStrip.h"

#include "engine/Director.h"

namespace kickvolt {

Shared<ScrollView> addStrip(Node& screen, const Shared<Layer>& strip, Size size) {
    strip->setSize(size);
    return screen.add(std::make_shared<ScrollView>(Size{canvasSize().width, size.height}, strip), 1);
}

Shared<ScrollMenu> addCardMenu(Layer& strip) {
    constexpr float TouchHeight = 544;
    return strip.add(ScrollMenu::nullcreate({0, 0}, {canvasSize().width, TouchHeight}), {.at = {0, 0}, .z = 1});
}

} // namespace kickvolt
