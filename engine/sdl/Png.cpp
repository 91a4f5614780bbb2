/*
 * Turns image files into bitmaps with premultiplied colour, and writes bitmaps out as PNG. An
 * unreadable image is logged and gives an empty bitmap, while a failed write only returns false.
 */
#include "engine/Png.h"

#include "engine/Color.h"
#include "engine/Log.h"
#include "engine/sdl/Objects.h"

#include <SDL_image.h>

namespace engine {
namespace {

void premultiply(Bitmap& bitmap) {
    const auto end = bitmap.pixels.end();
    for (auto pixel = bitmap.pixels.begin(); pixel != end; pixel += Bitmap::Channels) {
        const int alpha = pixel[Bitmap::Alpha];
        if (alpha == Opaque) continue;
        // The division rounds down, and an alpha of zero leaves black. Alpha itself lies past the
        // loop's end and stays as it was.
        for (int i = 0; i < Bitmap::Alpha; ++i) pixel[i] = static_cast<std::uint8_t>(pixel[i] * alpha / Opaque);
    }
}

} // namespace

Bitmap decodePng(const std::string& file) {
    const OwnedSurface loaded{IMG_Load(file.c_str())};
    if (!loaded) {
        logError("cannot read %s: %s", file, SDL_GetError());
        return {};
    }
    // Converted straight into the result: fresh memory for another copy would cost more than the decoding does.
    Bitmap bitmap = Bitmap::blank(loaded->w, loaded->h);
    // With blending on, the picture would be mixed with the blank pixels instead of replacing
    // them, alpha included.
    SDL_SetSurfaceBlendMode(loaded.get(), SDL_BLENDMODE_NONE);
    SDL_BlitSurface(loaded.get(), nullptr, surfaceOver(bitmap).get(), nullptr);
    premultiply(bitmap);
    return bitmap;
}

bool writePng(const Bitmap& picture, const std::string& file) {
    const OwnedSurface surface = surfaceOver(picture);
    return surface && IMG_SavePNG(surface.get(), file.c_str()) == 0;
}

} // namespace engine
