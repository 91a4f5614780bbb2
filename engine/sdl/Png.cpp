#include "engine/Png.h"

#include "engine/Log.h"
#include "engine/sdl/Objects.h"

#include <SDL_image.h>

namespace engine {

Bitmap decodePng(const std::string& file) {
    OwnedSurface rgba{IMG_Load(file.c_str())};
    if (rgba && rgba->format->format != SDL_PIXELFORMAT_RGBA32)
        rgba.reset(SDL_ConvertSurfaceFormat(rgba.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!rgba) {
        logError("cannot read %s: %s", file, SDL_GetError());
        return {};
    }
    Bitmap bitmap{rgba->w, rgba->h, std::vector<std::uint8_t>(std::size_t{4} * rgba->w * rgba->h)};
    // The only format that this call takes. Its alpha is where ours is, and the colours are treated alike.
    SDL_PremultiplyAlpha(rgba->w, rgba->h, SDL_PIXELFORMAT_ARGB8888, rgba->pixels, rgba->pitch,
                         SDL_PIXELFORMAT_ARGB8888, bitmap.pixels.data(), 4 * rgba->w);
    return bitmap;
}

bool writePng(const Bitmap& picture, const std::string& file) {
    const OwnedSurface surface = surfaceOver(picture);
    return surface && IMG_SavePNG(surface.get(), file.c_str()) == 0;
}

} // namespace engine
