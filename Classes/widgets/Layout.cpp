/*
 * Supplies the placements, buttons, labels and small effects that screens are assembled from.
 * Canvas placements apply the menus' scale and panel placements do not. The button helpers build
 * on one another: a stem is localised if needed, expanded into picture names, made into a button
 * and placed.
 */
#include "widgets/Layout.h"

#include "foundation/DataManager.h"

namespace kickvolt {

namespace {

Shared<Label> tinted(Shared<Label> label, Color color) {
    label->setTint(color);
    return label;
}

} // namespace

float canvasTop() {
    return canvasSize().height;
}

float canvasMiddle() {
    return canvasSize().height / 2;
}

Placement onCanvas(Vec2 corner, int z) {
    return {corner, Anchor::BottomLeft, UiScale, z};
}

Placement standingOnCanvas(Vec2 foot, int z) {
    return {foot, Anchor::Bottom, UiScale, z};
}

Placement midCanvas(int z) {
    return {canvasSize().centre(), Anchor::Centre, UiScale, z};
}

// Leaves the scale at its default, because panels such as the currency bar already stand at the
// menus' scale and applying it again would double it.
Placement onPanel(Vec2 corner, int z) {
    return {.at = corner, .anchor = Anchor::BottomLeft, .z = z};
}

Placement standingAt(Vec2 foot, int z) {
    return {.at = foot, .anchor = Anchor::Bottom, .z = z};
}

// The stem has no extension: "ui/b_x" gives "ui/b_x.png" and "ui/b_x_push.png".
ButtonFace faceOf(std::string_view stem, Lock lock) {
    const std::string name(stem);
    return {name + ".png", name + "_push.png", lock == Lock::Pictured ? name + "_lock.png" : ""};
}

ButtonFace localFaceOf(std::string_view stem, Lock lock) {
    return faceOf(localised(stem), lock);
}

Shared<Button> plainButton(std::string_view stem, const Placement& where, Callback callback, Lock lock) {
    return placed(makeButton(faceOf(stem, lock), std::move(callback)), where);
}

// The stem is localised before any suffix is added, whereas a local sprite passes a full file
// name, so the lookup has to handle both forms.
Shared<Button> localButton(std::string_view stem, const Placement& where, Callback callback, Lock lock) {
    return plainButton(localised(stem), where, std::move(callback), lock);
}

Shared<Button> backButton(Callback callback) {
    return localButton("ui/b_back", onCanvas({80, 16}), std::move(callback));
}

// Unlike the back button, this one has a picture for its disabled state.
Shared<Button> nextButton(Callback callback) {
    return localButton("ui/b_next", onCanvas({880, 16}), std::move(callback), Lock::Pictured);
}

Shared<Sprite> localSprite(std::string_view image) {
    return makeSprite(localised(image));
}

Shared<Sprite> makeTitle(std::string_view image) {
    return placed(localSprite(image), onCanvas({0, canvasTop() - 96}));
}

Shared<Label> makeText(std::string_view text, float size, Color color) {
    return tinted(makeLabel(text, DataManager::getFont(), size), color);
}

Shared<Label> makeAmount(std::string_view text, Color color) {
    return tinted(makeBitmapLabel(text, "font/vbcfont.fnt"), color);
}

Shared<Label> makeHeading(std::string_view text, Color color) {
    return tinted(makeBitmapLabel(text, "font/ttfont.fnt"), color);
}

// A label 125 wide in a width of 100 gets scale 0.8. The scale is set outright, not multiplied, so
// repeated calls do not add up; this relies on the label reporting its unscaled width.
void fitWidth(Label& label, float width) {
    label.setScale(label.size().width > width ? width / label.size().width : 1);
}

// Numbers start at 1, and a count of zero gives an empty list. The pattern needs one place for an
// integer.
std::vector<std::string> numberedImages(std::string_view pattern, int count) {
    std::vector<std::string> images;
    for (int number = 1; number <= count; ++number) images.push_back(format(pattern, number));
    return images;
}

// Both moves are relative and cancel out, so the badge returns to where it stood after each half
// second.
Action bobbing(Vec2 reach) {
    return act::forever(act::sequence({act::moveBy(0.25f, reach), act::moveBy(0.25f, -reach)}));
}

} // namespace kickvolt
