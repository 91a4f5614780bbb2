#pragma once

#include "engine/Texture.h"

#include <SDL.h>

#include <memory>

namespace engine {

template <auto Destroy> struct Destroyer {
    void operator()(auto* object) const { Destroy(object); }
};

/// An object of SDL's, freed by the function that goes with it.
template <class T, auto Destroy> using Owned = std::unique_ptr<T, Destroyer<Destroy>>;

using OwnedSurface = Owned<SDL_Surface, SDL_FreeSurface>;

inline SDL_Rect wholeRect(Rect pixels) {
    return {static_cast<int>(pixels.x), static_cast<int>(pixels.y), static_cast<int>(pixels.width),
            static_cast<int>(pixels.height)};
}

/// A surface that shares the pixels of `bitmap`.
inline OwnedSurface surfaceOver(const Bitmap& bitmap) {
    auto* pixels = const_cast<std::uint8_t*>(bitmap.pixels.data());
    return OwnedSurface{SDL_CreateRGBSurfaceWithFormatFrom(pixels, bitmap.width, bitmap.height, 32, bitmap.pitch(),
                                                           SDL_PIXELFORMAT_RGBA32)};
}

} // namespace engine
