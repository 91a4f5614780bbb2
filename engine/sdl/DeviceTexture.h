#pragma once

#include "engine/sdl/Objects.h"

namespace engine {

/// A texture on the graphics device. It keeps no pixels on this side, and leaves out the transparent margins,
/// which are most of a figure and would cost as much to draw as the figure does.
struct DeviceTexture final : TextureUpload {
    /// Without `premultiplied` the colours are divided by their alpha again.
    DeviceTexture(SDL_Renderer* renderer, Bitmap bitmap, bool premultiplied);

    void setFilter(Filter wanted);

    /// Null if there is nothing to see.
    Owned<SDL_Texture, SDL_DestroyTexture> texture;
    /// What `texture` holds, in fractions of the whole picture from its lower left corner.
    Rect kept;
    bool opaque = false;

private:
    Filter filter = Filter::Nearest;
};

} // namespace engine
