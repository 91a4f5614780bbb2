#pragma once

#include "widgets/Layout.h"

#include <array>

namespace kickvolt {

/// The drifting pattern behind every menu screen.
class Backdrop : public Layer {
public:
    Backdrop();

private:
    void createBG();
    void moveBG();

    std::array<Shared<Sprite>, 4> bgTiles;
};

Shared<Backdrop> makeBackdrop();

} // namespace kickvolt
