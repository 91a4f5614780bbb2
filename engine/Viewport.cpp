#include "engine/Viewport.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

/// Layouts often land exactly between two pixels, where a rounding error would send the two edges of one
/// picture different ways. The tie is moved to where nothing lands.
Vec2 nearestPixel(Vec2 point) {
    constexpr float Tie = 0.47f;
    return {std::floor(point.x + Tie), std::floor(point.y + Tie)};
}

} // namespace

Viewport::Viewport(Size canvas, Size output) {
    float scale = output.width / canvas.width;
    // The canvas's height was rounded up to a whole unit, which is no reason for bars at the sides.
    if ((canvas.height - 1) * scale >= output.height) scale = output.height / canvas.height;
    const Vec2 bars = nearestPixel(output.centre() - canvas.centre() * scale);
    toOutput = {{scale, 0}, {0, -scale}, {bars.x, output.height - std::max(bars.y, 0.0f)}};
}

Rect Viewport::pixelsOf(Rect area) const {
    const Vec2 topLeft = nearestPixel(toOutput.apply({area.x, area.top()}));
    const Vec2 extent = nearestPixel(toOutput.apply({area.right(), area.y})) - topLeft;
    return {topLeft.x, topLeft.y, extent.x, extent.y};
}

Transform Viewport::place(const Quad& quad) const {
    const Transform exact = toOutput * quad.toCanvas * Transform::onto(quad.area);
    if (exact.xAxis.y != 0 || exact.yAxis.x != 0) return exact;
    const Vec2 origin = nearestPixel(exact.origin);
    const Vec2 extent = nearestPixel(exact.apply({1, 1})) - origin;
    return {{extent.x, 0}, {0, extent.y}, origin};
}

} // namespace engine
