#pragma once

namespace engine {

/// A point or a displacement. y is up.
struct Vec2 {
    float x = 0;
    float y = 0;

    friend constexpr bool operator==(Vec2, Vec2) = default;
    friend constexpr Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Vec2 operator-(Vec2 a) { return {-a.x, -a.y}; }
    friend constexpr Vec2 operator*(Vec2 a, float k) { return {a.x * k, a.y * k}; }
    friend constexpr Vec2 operator/(Vec2 a, float k) { return {a.x / k, a.y / k}; }
    constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
    constexpr Vec2& operator-=(Vec2 other) { return *this = *this - other; }
};

float length(Vec2 vector);
float distance(Vec2 a, Vec2 b);

struct Size {
    float width = 0;
    float height = 0;

    friend constexpr bool operator==(Size, Size) = default;
    constexpr Vec2 centre() const { return {width / 2, height / 2}; }
};

/// An upright rectangle from its lower left corner. Every test includes the edges.
struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    friend constexpr bool operator==(Rect, Rect) = default;
    static constexpr Rect of(Size size) { return {0, 0, size.width, size.height}; }

    constexpr float right() const { return x + width; }
    constexpr float top() const { return y + height; }
    constexpr Vec2 origin() const { return {x, y}; }
    constexpr Vec2 centre() const { return {x + width / 2, y + height / 2}; }

    constexpr bool contains(Vec2 point) const {
        return point.x >= x && point.x <= right() && point.y >= y && point.y <= top();
    }
    constexpr bool intersects(Rect other) const {
        return x <= other.right() && other.x <= right() && y <= other.top() && other.y <= top();
    }
};

inline constexpr Rect UnitSquare{0, 0, 1, 1};

/// The common part of two rectangles; without an area if they have none.
Rect intersection(Rect a, Rect b);

/// The largest size of `wanted`'s shape that fits inside `room`, in whole units; `wanted` itself if it fits already.
/// Neither side goes below `shortestSide`, which wins over the shape and over the room.
Size fitInside(Size wanted, Size room, float shortestSide);

/// An affine map, given as where it takes the two unit vectors and the origin.
struct Transform {
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 origin{};

    /// Takes the unit square to `rect`.
    static constexpr Transform onto(Rect rect) { return {{rect.width, 0}, {0, rect.height}, rect.origin()}; }

    constexpr Vec2 apply(Vec2 point) const { return xAxis * point.x + yAxis * point.y + origin; }

    /// The upright rectangle around the image of `rect`.
    Rect bounds(Rect rect) const;

    /// Of a map that flattens the plane, the result is not finite and so lies in no rectangle.
    Transform inverse() const;

    /// `inner` first, then `outer`.
    friend constexpr Transform operator*(const Transform& outer, const Transform& inner) {
        const Transform linear{outer.xAxis, outer.yAxis, {}};
        return {linear.apply(inner.xAxis), linear.apply(inner.yAxis), outer.apply(inner.origin)};
    }
};

/// The usual anchors, as fractions of a node's size.
namespace Anchor {
inline constexpr Vec2 BottomLeft{0, 0};
inline constexpr Vec2 Bottom{0.5f, 0};
inline constexpr Vec2 BottomRight{1, 0};
inline constexpr Vec2 Left{0, 0.5f};
inline constexpr Vec2 Centre{0.5f, 0.5f};
inline constexpr Vec2 TopLeft{0, 1};
inline constexpr Vec2 TopRight{1, 1};
} // namespace Anchor

} // namespace engine
