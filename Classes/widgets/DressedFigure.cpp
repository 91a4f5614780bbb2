/*
 * Composes a footballer from a body sprite with shirt, pants and hair as child sprites. Dressing
 * sets pictures and tints, while posing swaps textures and moves the hair, so an animation can run
 * without dressing the figure again.
 */
#include "widgets/DressedFigure.h"

#include "widgets/HairPoints.h"
#include "widgets/Layout.h"

namespace kickvolt {

// The parts start without a picture and are added in the order shirt, pants, hair. They must exist
// before dressing, which sets their images.
DressedFigure::DressedFigure(const Look& look)
    : Sprite("char/char_idle1.png"), shirt(add(makeSprite(), onPanel({0, 0}))),
      pants(add(makeSprite(), onPanel({0, 0}))), hair(add(makeSprite(), onPanel(hairIdle[0]))) {
    setAnchor(Anchor::Bottom);
    dress(look);
}

void DressedFigure::dress(const Look& look) {
    setTint(look.skin);
    shirt->setImage(look.kit.stripedShirt ? "char/shirt2_idle1.png" : "char/shirt_idle1.png");
    shirt->setTint(look.kit.shirt);
    pants->setImage(look.kit.stripedPants ? "char/pants2_idle1.png" : "char/pants_idle1.png");
    pants->setTint(look.kit.pants);
    hair->setImage(format("char/hair%d.png", look.hair.type));
    hair->setTint(look.hair.color);
}

void DressedFigure::faceRight() {
    setFlippedX(true);
    for (const auto& part : {shirt, pants, hair}) part->setFlippedX(true);
}

// The hair keeps its picture and just moves to the frame's point.
void DressedFigure::showPose(const Pose& pose) {
    setTexture(pose.body);
    shirt->setTexture(pose.shirt);
    pants->setTexture(pose.pants);
    hair->setPosition(pose.hairAt);
}

} // namespace kickvolt
