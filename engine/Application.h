#pragma once

#include "engine/Geometry.h"

namespace engine {

/// The bits of each pixel that the game wants of its drawing surface.
struct SurfaceFormat {
    int red = 0;
    int green = 0;
    int blue = 0;
    int alpha = 0;
    int depth = 0;
    int stencil = 0;
};

/// The game, as the program that hosts it sees it.
class Application {
public:
    virtual ~Application() = default;

    /// Asked once, before the surface exists.
    virtual SurfaceFormat surfaceFormat() const = 0;
    /// Fixes the canvas for a screen of that many pixels and starts the first scene.
    virtual void launch(Size screen) = 0;
    virtual void enterBackground() = 0;
    virtual void enterForeground() = 0;
};

} // namespace engine
