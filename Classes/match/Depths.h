#pragma once

namespace kickvolt {

/// The fixed z orders of the field layer. What stands on the pitch lies below them all, by `depthAt`.
namespace FieldDepth {
inline constexpr int Numbers = 9000;
inline constexpr int Beams = 9999;
inline constexpr int Sky = 10000;
} // namespace FieldDepth

/// The z orders of the UI layer, above the score bar and the minimap.
namespace UiDepth {
inline constexpr int Banners = 1;
inline constexpr int TouchAreas = 2;
inline constexpr int Rays = 4;
inline constexpr int Result = 5;
inline constexpr int BreakScreen = 10;
inline constexpr int Tutorial = 10;
inline constexpr int Popups = 20;
} // namespace UiDepth

} // namespace kickvolt
