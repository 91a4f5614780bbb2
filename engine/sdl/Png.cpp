#include "engine/Png.h"

#include "engine/Log.h"

#include <SDL.h>
#include <SDL_image.h>

namespace engine {

Bitmap decodePng(const std::string& file) {
    using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
    const Surface loaded{IMG_Load(file.c_str()), SDL_FreeSurface};
    const Surface rgba{loaded ? SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0) : nullptr,
                       SDL_FreeSurface};
    if (!rgba) {
        logError("cannot read %s: %s", file, SDL_GetError());
        return {};
    }
    Bitmap bitmap{rgba->w, rgba->h, std::vector<std::uint8_t>(std::size_t{4} * rgba->w * rgba->h)};
    SDL_PremultiplyAlpha(rgba->w, rgba->h, SDL_PIXELFORMAT_ARGB8888, rgba->pixels, rgba->pitch,
                         SDL_PIXELFORMAT_ARGB8888, bitmap.pixels.data(), 4 * rgba->w);
    return bitmap;
}

} // namespace engine
