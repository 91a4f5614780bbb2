#pragma once

#include "engine/Sprite.h"
#include "foundation/Team.h"

namespace kickvolt {

/// A footballer standing still, as menus show one. The sprite itself is the body, anchored at its feet.
class DressedFigure : public Sprite {
public:
    explicit DressedFigure(const Look& look);

    void dress(const Look& look);

private:
    Shared<Sprite> shirt;
    Shared<Sprite> pants;
    Shared<Sprite> hair;
};

} // namespace kickvolt
