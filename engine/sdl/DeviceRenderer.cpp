/*
 * Draws the engine's quads through an SDL renderer, in one of two ways that the constructor
 * settles once. If the device accepts the blend mode for premultiplied colours, each quad becomes
 * two triangles; otherwise textured quads become rotated rectangle copies with straight alpha.
 * `clear` sets the viewport through which clipping and both ways of drawing place their output, so
 * it must come first in a frame. Textures are uploaded when first drawn, without their transparent
 * margins, and `fill` cuts each quad down to match.
 */
#include "engine/sdl/DeviceRenderer.h"

#include "engine/Log.h"
#include "engine/sdl/DeviceTexture.h"

#include <array>
#include <cmath>
#include <numbers>
#include <stdexcept>

namespace engine {
namespace {

SDL_BlendMode premultipliedMode(Blend blend) {
    // The source colours already contain their alpha and are added as they are. Additive blending
    // keeps all of what lies beneath, normal blending only the share that the source leaves
    // uncovered.
    const SDL_BlendFactor kept = blend == Blend::Additive ? SDL_BLENDFACTOR_ONE : SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA;
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, kept, SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE, kept,
                                      SDL_BLENDOPERATION_ADD);
}

/// Waiting for a slower display would slow the game down.
bool keepsUpWithTheGame(SDL_Window* window) {
    constexpr int LowestRate = 59;
    SDL_DisplayMode mode{};
    SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(window), &mode);
    // SDL gives 0 for a rate it does not know, which leaves waiting off as well.
    return mode.refresh_rate >= LowestRate;
}

} // namespace

DeviceRenderer::DeviceRenderer(SDL_Window* window) {
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    // SDL reads this when it creates a texture. It must agree with the filter that a new
    // `DeviceTexture` assumes, and the override keeps an environment variable from changing it.
    SDL_SetHintWithPriority(SDL_HINT_RENDER_SCALE_QUALITY, "nearest", SDL_HINT_OVERRIDE);
    device.reset(SDL_CreateRenderer(window, -1, keepsUpWithTheGame(window) ? SDL_RENDERER_PRESENTVSYNC : 0));
    if (!device) throw std::runtime_error(format("cannot draw in the window: %s", SDL_GetError()));
    // This doubles as the test for custom blend modes, since SDL returns an error where the
    // renderer does not support one.
    premultiplied = SDL_SetRenderDrawBlendMode(device.get(), premultipliedMode(Blend::Normal)) == 0;

    SDL_RendererInfo info{};
    SDL_GetRendererInfo(device.get(), &info);
    logDebug("drawing with %s on %s", info.name, SDL_GetCurrentVideoDriver());
}

Size DeviceRenderer::outputSize() const {
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(device.get(), &width, &height);
    return {static_cast<float>(width), static_cast<float>(height)};
}

void DeviceRenderer::present() {
    SDL_RenderPresent(device.get());
}

Bitmap DeviceRenderer::readBack() {
    const Size size = outputSize();
    Bitmap bitmap = Bitmap::blank(static_cast<int>(size.width), static_cast<int>(size.height));
    SDL_RenderReadPixels(device.get(), nullptr, SDL_PIXELFORMAT_RGBA32, bitmap.pixels.data(), bitmap.pitch());
    return bitmap;
}

void DeviceRenderer::clear(Size canvas) {
    // Rebuilt at each clear, so a change of the window's size takes effect with the next picture.
    viewport = Viewport(canvas, outputSize());
    SDL_SetRenderDrawColor(device.get(), 0, 0, 0, Opaque);
    SDL_RenderClear(device.get());
}

void DeviceRenderer::clipTo(Rect area) {
    const SDL_Rect clip = wholeRect(viewport.pixelsOf(area));
    SDL_RenderSetClipRect(device.get(), &clip);
}

void DeviceRenderer::fill(const Quad& quad) {
    if (!quad.texture) {
        SDL_SetRenderDrawBlendMode(device.get(), blendModeOf(quad, true));
        return submit(quad, UnitSquare, nullptr, {});
    }
    DeviceTexture& upload = uploadOf(*quad.texture);
    if (!upload.texture) return;
    const Transform toPicture = Transform::onto(quad.source);
    // The part of the quad that has pixels. If the quad shows the left half of a picture and the
    // upload kept x from 0.25 to 0.75, the kept range is 0.5 to 1.5 of the quad, and its right
    // half is drawn.
    const Rect part = intersection(UnitSquare, toPicture.inverse().bounds(upload.kept));
    // Put as a negation, the test also turns away sizes that are not numbers.
    if (!(part.width > 0 && part.height > 0)) return;

    upload.setFilter(quad.texture->filter);
    SDL_SetTextureBlendMode(upload.texture.get(), blendModeOf(quad, upload.opaque));
    // The rightmost transform applies first: from quad to picture, then to the upload. In the
    // example above, 0.5 to 1 of the quad becomes 0 to 0.5 of the texture.
    const Transform toTexture = Transform::onto(upload.kept).inverse() * toPicture;
    if (premultiplied) return submit(quad, part, upload.texture.get(), toTexture);
    blit(quad, part, upload.texture.get(), toTexture.bounds(part));
}

DeviceTexture& DeviceRenderer::uploadOf(Texture& texture) {
    // The cast gives null both for a missing upload and for one of another type; either is
    // replaced, which makes the static cast below valid.
    if (!dynamic_cast<DeviceTexture*>(texture.upload.get()))
        texture.upload = std::make_unique<DeviceTexture>(device.get(), texture.paint(), premultiplied);
    return static_cast<DeviceTexture&>(*texture.upload);
}

SDL_BlendMode DeviceRenderer::blendModeOf(const Quad& quad, bool opaqueSource) const {
    if (quad.blend == Blend::Normal && opaqueSource && quad.shade.opacity == Opaque) return SDL_BLENDMODE_NONE;
    if (premultiplied) return premultipliedMode(quad.blend);
    return quad.blend == Blend::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
}

SDL_Color DeviceRenderer::colorOf(Shade shade) const {
    // The blend adds the source unscaled, so the opacity has to be multiplied into the tint here.
    if (premultiplied) shade = shade * Shade{{shade.opacity, shade.opacity, shade.opacity}};
    return {shade.tint.r, shade.tint.g, shade.tint.b, shade.opacity};
}

void DeviceRenderer::submit(const Quad& quad, Rect part, SDL_Texture* texture, const Transform& toTexture) {
    const Transform toPixels = viewport.place(quad);
    const SDL_Color color = colorOf(quad.shade);
    const auto vertex = [&](float x, float y) {
        const Vec2 at = toPixels.apply({x, y});
        const Vec2 source = toTexture.apply({x, y});
        // SDL refuses a fraction that rounding has taken beyond the texture.
        return SDL_Vertex{{at.x, at.y}, color, {SDL_clamp(source.x, 0, 1), SDL_clamp(1 - source.y, 0, 1)}};
    };
    // Clockwise from the top left; the two triangles share the diagonal from corner 0 to corner 2.
    const std::array corners{vertex(part.x, part.top()), vertex(part.right(), part.top()), vertex(part.right(), part.y),
                             vertex(part.x, part.y)};
    constexpr std::array Triangles{0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(device.get(), texture, corners.data(), corners.size(), Triangles.data(), Triangles.size());
}

void DeviceRenderer::blit(const Quad& quad, Rect part, SDL_Texture* texture, Rect source) {
    SDL_Point size{};
    SDL_QueryTexture(texture, nullptr, nullptr, &size.x, &size.y);
    const auto of = [](int whole, float share) {
        return static_cast<int>(std::lround(static_cast<float>(whole) * share));
    };
    // SDL counts rows from the top. In a texture of 200 x 100, a source of {0, 0.25, 0.5, 0.5} has
    // its top at 0.75 and gives {0, 25, 100, 50}.
    const SDL_Rect from{of(size.x, source.x), of(size.y, 1 - source.top()), of(size.x, source.width),
                        of(size.y, source.height)};

    const auto [across, up, corner] = viewport.place(quad) * Transform::onto(part);
    const Size extent{length(across), length(up)};
    // SDL turns the rectangle about its centre, so the unturned one is laid around the centre of
    // the final shape. With `corner` (10, 10), `across` (0, 100) and `up` (50, 0), the centre is
    // (35, 60), the top left (-15, 35) and the angle 90 degrees.
    const Vec2 topLeft = corner + (across + up) / 2 - extent.centre();
    const SDL_FRect to{std::round(topLeft.x), std::round(topLeft.y), std::round(extent.width),
                       std::round(extent.height)};
    const double degrees = std::atan2(across.y, across.x) * 180 / std::numbers::pi;
    // Rows run downwards, so an unmirrored quad has a negative cross product here. The angle
    // already follows `across`, which leaves a mirroring to be made by a vertical flip; a negative
    // source height cancels it.
    const bool isMirrored = across.x * up.y > across.y * up.x;
    const int flip = (quad.source.width < 0 ? SDL_FLIP_HORIZONTAL : 0) |
                     ((quad.source.height < 0) != isMirrored ? SDL_FLIP_VERTICAL : 0);

    // Both settings stay with the texture, so every copy sets them again.
    SDL_SetTextureColorMod(texture, quad.shade.tint.r, quad.shade.tint.g, quad.shade.tint.b);
    SDL_SetTextureAlphaMod(texture, quad.shade.opacity);
    SDL_RenderCopyExF(device.get(), texture, &from, &to, degrees, nullptr, static_cast<SDL_RendererFlip>(flip));
}

} // namespace engine
