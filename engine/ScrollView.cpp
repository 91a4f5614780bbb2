#include "engine/ScrollView.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine {

namespace {
constexpr float DragThreshold = 8;     // a tap that wobbles less than this scrolls nothing
constexpr float OverscrollGive = 0.4f; // share of a drag that counts beyond an end
constexpr float Friction = 0.95f;      // share of the speed kept each frame
constexpr float EndFriction = 0.5f;    // the same beyond an end
constexpr float SpringBack = 0.25f;    // share of the overshoot taken back each frame
constexpr float AtRest = 0.5f;
} // namespace

ScrollView::ScrollView(Size viewSize, Shared<Node> container) : content(add(std::move(container))) {
    traits.clipsChildren = true;
    setSize(viewSize);
    schedule(&ScrollView::glide);
}

void ScrollView::setOffset(Vec2 offset) {
    speed = 0;
    content->setPosition(offset);
    if (scrolled) scrolled();
}

void ScrollView::setTouchEnabled(bool isOn) {
    touchEnabled = isOn;
    if (!isOn) onTouchCancelled();
}

Claim ScrollView::onTouchBegan(const Touch& touch) {
    if (!touchEnabled || !covers(touch.location)) return Claim::Ignore;
    held = true;
    dragged = false;
    speed = 0;
    return Claim::Share;
}

void ScrollView::onTouchMoved(const Touch& touch) {
    if (!held) return;
    if (!dragged && std::abs(touch.location.x - touch.start.x) < DragThreshold) return;
    const float moved = touch.location.x - (dragged ? touch.previous.x : touch.start.x);
    dragged = true;
    movedThisFrame += moved;
    scrollBy(overshoot() == 0 ? moved : moved * OverscrollGive);
}

void ScrollView::onTouchEnded(const Touch& /*touch*/) {
    held = false;
}

void ScrollView::onTouchCancelled() {
    held = false;
    speed = 0;
}

void ScrollView::glide() {
    const float moved = std::exchange(movedThisFrame, 0.0f);
    if (held) {
        // Averaged, so that a finger that rests before it lifts throws nothing.
        speed = (speed + moved) / 2;
        return;
    }
    const float beyond = overshoot();
    speed *= beyond == 0 ? Friction : EndFriction;
    if (std::abs(speed) < AtRest) speed = 0;
    const float step = speed - (std::abs(beyond) < AtRest ? beyond : beyond * SpringBack);
    if (step != 0) scrollBy(step);
}

void ScrollView::scrollBy(float distance) {
    content->setPosition(offset() + Vec2{distance, 0});
    if (scrolled) scrolled();
}

float ScrollView::overshoot() const {
    const float farEnd = std::min(0.0f, size().width - content->size().width);
    return offset().x - std::clamp(offset().x, farEnd, 0.0f);
}

} // namespace engine
