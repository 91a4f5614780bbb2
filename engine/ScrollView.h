#pragma once

#include "engine/Layer.h"

namespace engine {

/// A window on a wider container, dragged sideways. It clips, slows down, bounces at its ends and lets
/// touches through. Its offset is the container's position.
class ScrollView : public Layer {
public:
    /// The container's size says how far the view scrolls.
    ScrollView(Size viewSize, Shared<Node> container);

    Vec2 offset() const { return content->position(); }
    /// Jumps there, and stops any glide.
    void setOffset(Vec2 offset);
    /// Called after every change of the offset.
    void setScrollCallback(Callback callback) { scrolled = std::move(callback); }
    void setTouchEnabled(bool isOn);

    Claim onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled() override;

private:
    void glide();
    void scrollBy(float distance);
    /// How far the container is past its nearer end; 0 within them.
    float overshoot() const;

    Shared<Node> content;
    Callback scrolled;
    bool touchEnabled = true;
    bool held = false;
    bool dragged = false;
    float movedThisFrame = 0;
    float speed = 0; ///< Units a frame.
};

} // namespace engine
