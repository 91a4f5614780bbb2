#pragma once

#include "figures/FigureTypes.h"
#include "foundation/Kinds.h"
#include "foundation/Prelude.h"

// Pitch units are the pixels of the stadium image, from its lower left corner. Everything on the field
// layer is in world units, `pixelScale` times as many.

namespace kickvolt {

constexpr float toWorld(float pitchUnits) {
    return pitchUnits * pixelScale;
}
constexpr Vec2 toWorld(float x, float y) {
    return {toWorld(x), toWorld(y)};
}
constexpr Rect toWorld(float x, float y, float width, float height) {
    return {toWorld(x), toWorld(y), toWorld(width), toWorld(height)};
}

/// The whole stadium image in world units: what the camera may show.
inline constexpr Rect World = toWorld(0, 0, PitchSize.width, PitchSize.height);

/// The z order of what lies on the grass, under all that stands.
inline constexpr int FlatDepth = 1;

/// The z order of something that stands at a world height: what is lower on the screen draws in front.
constexpr int depthAt(float y) {
    return static_cast<int>(World.height - y);
}

} // namespace kickvolt
