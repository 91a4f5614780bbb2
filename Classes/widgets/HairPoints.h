#pragma once

#include "foundation/Prelude.h"

// The hair's lower left corner in the pixels of a body that faces left, one for each frame.
// art/figures/poses.py reads these tables, and draws each head under its point.

namespace kickvolt {

inline constexpr Vec2 hairIdle[] = {{11, 27}, {11, 26}, {11, 27}, {12, 28}};
/// Also of the ceremony.
inline constexpr Vec2 hairRun[] = {{10, 26}, {11, 25}, {9, 27}, {10, 26}, {11, 25}, {9, 27}};
inline constexpr Vec2 hairDrawing[] = {{13, 27}, {14, 27}, {6, 26}, {8, 26}};
inline constexpr Vec2 hairHit[] = {{15, 26}, {22, 18}, {19, 16}};
inline constexpr Vec2 hairKick[] = {{9, 23}, {7, 22}, {5, 25}, {5, 26}, {7, 25}};
inline constexpr Vec2 hairLose[] = {{9, 25}, {7, 23}, {7, 16}, {5, 15}, {12, 0}};
inline constexpr Vec2 hairStandUp[] = {{17, 18}, {15, 20}};

} // namespace kickvolt
