#pragma once

#include "engine/Sprite.h"
#include "widgets/Layout.h"

#include <array>

namespace kickvolt {

/// The drifting pattern behind every menu screen.
class Backdrop : public Layer {
public:
    explicit Backdrop(float scale);

private:
    void createBG();
    void moveBG();

    float pictureScale;
    std::array<Shared<Sprite>, 4> bgTiles;
};

Shared<Backdrop> makeBackdrop(float scale = UiScale);

} // namespace kickvolt
