#pragma once

#include "engine/Menu.h"
#include "foundation/Prelude.h"

namespace kickvolt {

/// A menu for the inside of a scroll view. It lets every touch through to the view, takes none that starts
/// outside the view's window, and treats one that ends far from its start as a drag, not a tap.
/// It starts out at the centre of the canvas.
class ScrollMenu : public Menu {
public:
    /// The window is given on the canvas.
    static Shared<ScrollMenu> nullcreate(Vec2 origin, Size size) { return createWithArray(origin, size, {}); }
    template <class... Items> static Shared<ScrollMenu> create(Vec2 origin, Size size, const Items&... items) {
        return createWithItems(origin, size, {items...});
    }
    static Shared<ScrollMenu> createWithItems(Vec2 origin, Size size, std::initializer_list<Shared<Button>> items) {
        return createWithArray(origin, size, items);
    }
    static Shared<ScrollMenu> createWithArray(Vec2 origin, Size size, const std::vector<Shared<Button>>& items);

    /// A window without an area is reported and ignored.
    void setScrollView(Vec2 origin, Size size);
    bool isTouchInside(const Touch& touch) const { return clipRect.contains(touch.location); }

    Claim onTouchBegan(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;

private:
    void initWithArray(const std::vector<Shared<Button>>& items);

    Rect clipRect;
};

} // namespace kickvolt
