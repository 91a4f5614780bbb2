#pragma once

#include "widgets/Layout.h"

namespace kickvolt {

/// A text slot with room for an arrow on either side of it.
class ArrowTable : public Sprite {
public:
    ArrowTable();

    /// The arrows call back with -1 and +1.
    Shared<Menu> addArrows(const std::function<void(int step)>& turn);
    void show(std::string_view text) { label->setText(text); }

private:
    Shared<Label> label;
};

/// Steps through 0 to `count` - 1, going round at both ends. From beyond the last, it comes to 0.
constexpr int stepAround(int index, int step, int count) {
    const int next = index + step;
    return next < 0 ? count - 1 : next >= count ? 0 : next;
}

} // namespace kickvolt
