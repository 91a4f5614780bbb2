/*
 * Rasterises quads into a bitmap in memory. For each quad, `fill` finds its bounds in output
 * pixels, cuts them to the clip, and takes each pixel's centre back through the inverse transform
 * to the spot in the texture that is sampled and blended in. A texture is painted at its first
 * fill, and the bitmap then stays with it as its upload. `clear` has to come first, because it
 * sets the viewport that clipping, placing and reading back go through.
 */
#include "engine/SoftwareRenderer.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace engine {
namespace {

/// Premultiplied, 0..255.
using Pixel = std::array<float, Bitmap::Channels>;

struct KeptBitmap final : TextureUpload {
    explicit KeptBitmap(Bitmap painted) : bitmap(std::move(painted)) {}
    Bitmap bitmap;
};

const Bitmap& bitmapOf(Texture& texture) {
    // An upload of another kind fails this cast and is replaced, so the static cast below holds.
    if (!dynamic_cast<KeptBitmap*>(texture.upload.get()))
        texture.upload = std::make_unique<KeptBitmap>(texture.paint());
    return static_cast<KeptBitmap&>(*texture.upload).bitmap;
}

/// Beyond its edges a bitmap repeats them.
std::size_t offsetOf(const Bitmap& bitmap, int x, int y) {
    const std::size_t row = std::clamp(y, 0, bitmap.height - 1);
    return (row * bitmap.width + std::clamp(x, 0, bitmap.width - 1)) * Bitmap::Channels;
}

Pixel texel(const Bitmap& bitmap, float x, float y) {
    const std::uint8_t* bytes = &bitmap.pixels[offsetOf(bitmap, static_cast<int>(x), static_cast<int>(y))];
    Pixel pixel;
    std::copy_n(bytes, Bitmap::Channels, pixel.begin());
    return pixel;
}

Pixel mix(Pixel from, const Pixel& to, float share) {
    for (std::size_t i = 0; i < Bitmap::Channels; ++i) from[i] += (to[i] - from[i]) * share;
    return from;
}

/// `at` is in fractions of the bitmap from its lower left corner.
Pixel sample(const Bitmap& bitmap, Filter filter, Vec2 at) {
    const Vec2 point{at.x * static_cast<float>(bitmap.width), (1 - at.y) * static_cast<float>(bitmap.height)};
    if (filter == Filter::Nearest) return texel(bitmap, point.x, point.y);
    // Texel centres lie at halves: a point at 2.75 floors to texel 2 and takes a 0.25 share of
    // texel 3. At the left edge this gives -1, which `offsetOf` clamps.
    const float x = std::floor(point.x - 0.5f);
    const float y = std::floor(point.y - 0.5f);
    const auto row = [&](float atY) {
        return mix(texel(bitmap, x, atY), texel(bitmap, x + 1, atY), point.x - 0.5f - x);
    };
    return mix(row(y), row(y + 1), point.y - 0.5f - y);
}

void blend(std::uint8_t* target, const Pixel& source, const Quad& quad) {
    const auto& [tint, opacity] = quad.shade;
    // Tint and opacity each count up to Opaque, hence the square: with both full, the source
    // colour comes through unchanged, and an alpha of 255 keeps nothing of the target.
    const float strength = static_cast<float>(opacity) / (Opaque * Opaque);
    const float kept = quad.blend == Blend::Additive ? 1 : 1 - source[Bitmap::Alpha] * strength;
    const std::array<std::uint8_t, Bitmap::Alpha> tints{tint.r, tint.g, tint.b};
    // Stops before the alpha byte, so the target keeps the Opaque that `clear` wrote. Additive
    // sums can pass 255, hence the cap.
    for (std::size_t i = 0; i < Bitmap::Alpha; ++i)
        target[i] =
            static_cast<std::uint8_t>(std::min(255.0f, source[i] * tints[i] * strength + target[i] * kept + 0.5f));
}

} // namespace

SoftwareRenderer::SoftwareRenderer(Size pixels)
    : output(pixels), target{static_cast<int>(pixels.width), static_cast<int>(pixels.height), {}} {}

Color SoftwareRenderer::colorAt(Vec2 point) const {
    const Rect pixel = viewport.pixelsOf({point.x, point.y, 1 / pixelsPerUnit(), 1 / pixelsPerUnit()});
    const std::size_t offset = offsetOf(target, static_cast<int>(pixel.x), static_cast<int>(pixel.y));
    return {target.pixels.at(offset), target.pixels.at(offset + 1), target.pixels.at(offset + 2)};
}

void SoftwareRenderer::clear(Size canvas) {
    viewport = Viewport(canvas, output);
    clipTo(Rect::of(canvas));
    target.pixels.assign(static_cast<std::size_t>(target.width) * target.height * Bitmap::Channels, 0);
    for (std::size_t i = Bitmap::Alpha; i < target.pixels.size(); i += Bitmap::Channels) target.pixels[i] = Opaque;
}

void SoftwareRenderer::clipTo(Rect area) {
    // The cut to the output keeps the loops in `fill` inside the target.
    clip = intersection(viewport.pixelsOf(area), Rect::of(output));
}

void SoftwareRenderer::fill(const Quad& quad) {
    const Bitmap* bitmap = quad.texture ? &bitmapOf(*quad.texture) : nullptr;
    const Transform toPixels = viewport.place(quad);
    const Rect box = intersection(toPixels.bounds(UnitSquare), clip);
    if (!(box.width > 0 && box.height > 0) || (bitmap && bitmap->pixels.empty())) return;

    const Transform toSquare = toPixels.inverse();
    const Transform toSource = Transform::onto(quad.source);
    // Truncation takes in partly covered pixels: bounds from 2.3 to 4.1 visit rows 2, 3 and 4.
    // Bounds are wider than a rotated quad, so each centre is still tested against the unit
    // square.
    for (int y = static_cast<int>(box.y); static_cast<float>(y) < box.top(); ++y) {
        for (int x = static_cast<int>(box.x); static_cast<float>(x) < box.right(); ++x) {
            const Vec2 at = toSquare.apply({static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f});
            if (!UnitSquare.contains(at)) continue;
            constexpr Pixel Plain{255, 255, 255, 255};
            const Pixel source = bitmap ? sample(*bitmap, quad.texture->filter, toSource.apply(at)) : Plain;
            if (source != Pixel{}) blend(&target.pixels[offsetOf(target, x, y)], source, quad);
        }
    }
}

} // namespace engine
