#pragma once

#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/Menu.h"
#include "foundation/Language.h"

// The vocabulary that screens are laid out in.

namespace kickvolt {

/// Menu pictures are drawn at twice their size.
inline constexpr float UiScale = 2;

inline constexpr Color Yellow{255, 255, 0};
/// For prices and names on dark panels.
inline constexpr Color PaleGold{255, 234, 127};

/// The canvas's top edge and its middle row. Its width is always 1280.
float canvasTop();
float canvasMiddle();

/// On the canvas by its lower left corner, at the menus' scale.
Placement onCanvas(Vec2 corner, int z = 0);
/// On the canvas by the middle of its bottom edge, at the menus' scale.
Placement standingOnCanvas(Vec2 foot, int z = 0);
/// In the middle of the canvas, at the menus' scale.
Placement midCanvas(int z = 0);
/// On a panel by its lower left corner, in the panel's own pixels.
Placement onPanel(Vec2 corner, int z = 0);
/// On a panel by the middle of its bottom edge.
Placement standingAt(Vec2 foot, int z = 0);

/// Whether a button has a picture of its own for when it is disabled.
enum class Lock { None, Pictured };

/// "<stem>.png", pressed "<stem>_push.png" and, if pictured, disabled "<stem>_lock.png".
ButtonFace faceOf(std::string_view stem, Lock lock = Lock::None);
/// The same in the device's language.
ButtonFace localFaceOf(std::string_view stem, Lock lock = Lock::None);

Shared<Button> plainButton(std::string_view stem, const Placement& where, Callback callback, Lock lock = Lock::None);
Shared<Button> localButton(std::string_view stem, const Placement& where, Callback callback, Lock lock = Lock::None);

/// In the two bottom corners of the screens that have them.
Shared<Button> backButton(Callback callback);
Shared<Button> nextButton(Callback callback);

/// A picture in the device's language.
Shared<Sprite> localSprite(std::string_view image);
/// A screen's name in the device's language, placed over the left end of the currency bar.
Shared<Sprite> makeTitle(std::string_view image);

/// In the TrueType font of the device's language.
Shared<Label> makeText(std::string_view text, float size, Color color = White);
/// In the bitmap font for amounts, where "#" draws the gold coin and "@" the Vexel coin.
Shared<Label> makeAmount(std::string_view text, Color color = White);
/// In the bitmap font for the names of stages and groups.
Shared<Label> makeHeading(std::string_view text, Color color = White);

/// Shrinks a label that is wider than `width` until it fits, and restores one that no longer is.
void fitWidth(Label& label, float width);

/// The images that `pattern` names with 1 to `count`, for `act::animate`.
std::vector<std::string> numberedImages(std::string_view pattern, int count);

/// Moves a badge by `reach` and back twice a second, for ever.
Action bobbing(Vec2 reach);

} // namespace kickvolt
