#pragma once

#include <cstdint>

namespace engine {

inline constexpr int Opaque = 255;
inline constexpr int Transparent = 0;

struct Color {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;

    friend constexpr bool operator==(Color, Color) = default;

    /// From channels in 0..255, truncated. A channel outside the range, or not a number, is held inside it.
    static constexpr Color of(float red, float green, float blue) {
        return {channel(red), channel(green), channel(blue)};
    }

private:
    static constexpr std::uint8_t channel(float value) {
        return static_cast<std::uint8_t>(value >= 255 ? 255 : value > 0 ? value : 0);
    }
};

inline constexpr Color White{255, 255, 255};
inline constexpr Color Black{0, 0, 0};

/// What a picture is multiplied by when it is drawn.
struct Shade {
    Color tint = White;
    std::uint8_t opacity = Opaque;

    friend constexpr Shade operator*(Shade a, Shade b) {
        constexpr auto times = [](int x, int y) { return static_cast<std::uint8_t>(x * y / 255); };
        return {{times(a.tint.r, b.tint.r), times(a.tint.g, b.tint.g), times(a.tint.b, b.tint.b)},
                times(a.opacity, b.opacity)};
    }
};

} // namespace engine
