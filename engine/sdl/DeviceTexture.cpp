/*
 * Turns a bitmap into an SDL texture that holds only its visible part. One pass over the pixels
 * finds that part and whether the whole picture is opaque; the constructor then uploads it and
 * records in `kept` where it belongs. A picture with nothing visible leaves the texture null.
 */
#include "engine/sdl/DeviceTexture.h"

#include "engine/Color.h"
#include "engine/Log.h"

#include <algorithm>

namespace engine {
namespace {

struct Survey {
    SDL_Rect visible{};
    bool opaque = true;
};

Survey survey(const Bitmap& bitmap) {
    // Both start beyond the opposite edge, so the first visible pixel replaces them, and `most.x`
    // stays negative if there is none.
    SDL_Point least{bitmap.width, bitmap.height};
    SDL_Point most{-1, -1};
    bool opaque = true;
    const std::uint8_t* pixel = bitmap.pixels.data();
    for (int y = 0; y < bitmap.height; ++y) {
        for (int x = 0; x < bitmap.width; ++x, pixel += Bitmap::Channels) {
            opaque = opaque && pixel[Bitmap::Alpha] == Opaque;
            if (pixel[Bitmap::Alpha] == Transparent) continue;
            least = {std::min(least.x, x), std::min(least.y, y)};
            most = {std::max(most.x, x), y};
        }
    }
    if (most.x < 0) return {};
    // One transparent pixel stays all round, for smooth sampling to fade into.
    const SDL_Rect padded{least.x - 1, least.y - 1, most.x - least.x + 3, most.y - least.y + 3};
    const SDL_Rect whole{0, 0, bitmap.width, bitmap.height};
    Survey result{.opaque = opaque};
    SDL_IntersectRect(&padded, &whole, &result.visible);
    return result;
}

void divideByAlpha(Bitmap& bitmap) {
    for (auto pixel = bitmap.pixels.begin(); pixel != bitmap.pixels.end(); pixel += Bitmap::Channels) {
        // Dividing by this alpha would be a division by zero. For the others, no colour may exceed
        // its alpha, or the result would not fit a byte.
        if (pixel[Bitmap::Alpha] == Transparent) continue;
        for (int i = 0; i < Bitmap::Alpha; ++i)
            pixel[i] = static_cast<std::uint8_t>(pixel[i] * Opaque / pixel[Bitmap::Alpha]);
    }
}

} // namespace

DeviceTexture::DeviceTexture(SDL_Renderer* renderer, Bitmap bitmap, bool premultiplied) {
    const auto [box, isOpaque] = survey(bitmap);
    if (SDL_RectEmpty(&box)) return;
    texture.reset(SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, box.w, box.h));
    if (!texture) {
        logError("cannot make a texture of %d x %d: %s", box.w, box.h, SDL_GetError());
        return;
    }
    if (!premultiplied) divideByAlpha(bitmap);
    const std::size_t first = (static_cast<std::size_t>(box.y) * bitmap.width + box.x) * Bitmap::Channels;
    // The pitch is that of the whole bitmap, so SDL steps over the margins between rows.
    SDL_UpdateTexture(texture.get(), nullptr, &bitmap.pixels[first], bitmap.pitch());

    const auto share = [](int part, int whole) { return static_cast<float>(part) / static_cast<float>(whole); };
    // Rows count from the top but `kept` from the bottom: in a height of 100, a box at y 10 and 60
    // high starts at 0.3.
    kept = {share(box.x, bitmap.width), share(bitmap.height - box.y - box.h, bitmap.height), share(box.w, bitmap.width),
            share(box.h, bitmap.height)};
    opaque = isOpaque;
}

void DeviceTexture::setFilter(Filter wanted) {
    if (wanted == filter) return;
    filter = wanted;
    SDL_SetTextureScaleMode(texture.get(), filter == Filter::Smooth ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
}

} // namespace engine
