#pragma once

#include "engine/Sprite.h"
#include "foundation/Team.h"

namespace kickvolt {

/// One frame of an animation.
struct Pose {
    Shared<Texture> body;
    Shared<Texture> shirt;
    Shared<Texture> pants;
    Vec2 hairAt;
};

/// A footballer standing still, as menus show one. The sprite itself is the body, anchored at its feet.
class DressedFigure : public Sprite {
public:
    explicit DressedFigure(const Look& look);

    void dress(const Look& look);
    /// Keeps the colours.
    void showPose(const Pose& pose);
    /// The pictures face left. The standing pose alone keeps its hair in place when mirrored.
    void faceRight();
    void hideHair() { hair->setVisible(false); }

private:
    Shared<Sprite> shirt;
    Shared<Sprite> pants;
    Shared<Sprite> hair;
};

} // namespace kickvolt
