#include "engine/Geometry.h"

#include <algorithm>
#include <cmath>

namespace engine {

float length(Vec2 vector) {
    return std::sqrt(vector.x * vector.x + vector.y * vector.y);
}

float distance(Vec2 a, Vec2 b) {
    return length(a - b);
}

Rect intersection(Rect a, Rect b) {
    const float x = std::max(a.x, b.x);
    const float y = std::max(a.y, b.y);
    return {x, y, std::max(0.0f, std::min(a.right(), b.right()) - x), std::max(0.0f, std::min(a.top(), b.top()) - y)};
}

Size fitInside(Size wanted, Size room, float shortestSide) {
    if (wanted.width <= room.width && wanted.height <= room.height) return wanted;
    // As length * room / wanted, in double, where the product of two sides is exact: the side that sets the scale
    // then comes out as the room's, which a rounded ratio, or a float, could leave a unit short.
    const bool widthSets = double{room.width} * wanted.height <= double{room.height} * wanted.width;
    const double into = widthSets ? room.width : room.height;
    const double from = widthSets ? wanted.width : wanted.height;
    const auto scaled = [&](float length) {
        return std::max(static_cast<float>(std::floor(length * into / from)), shortestSide);
    };
    return {scaled(wanted.width), scaled(wanted.height)};
}

Rect Transform::bounds(Rect rect) const {
    const Vec2 corner = apply(rect.origin());
    const Vec2 across = xAxis * rect.width;
    const Vec2 up = yAxis * rect.height;
    return {corner.x + std::min(across.x, 0.0f) + std::min(up.x, 0.0f),
            corner.y + std::min(across.y, 0.0f) + std::min(up.y, 0.0f), std::abs(across.x) + std::abs(up.x),
            std::abs(across.y) + std::abs(up.y)};
}

Transform Transform::inverse() const {
    const float determinant = xAxis.x * yAxis.y - xAxis.y * yAxis.x;
    Transform result{Vec2{yAxis.y, -xAxis.y} / determinant, Vec2{-yAxis.x, xAxis.x} / determinant, {}};
    result.origin = -result.apply(origin);
    return result;
}

} // namespace engine
