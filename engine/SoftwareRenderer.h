#pragma once

#include "engine/Texture.h"
#include "engine/Viewport.h"

namespace engine {

/// Draws into memory: needs no display, and gives the same picture on every machine.
class SoftwareRenderer final : public Renderer {
public:
    explicit SoftwareRenderer(Size pixels);

    /// Opaque throughout.
    const Bitmap& picture() const { return target; }
    /// The colour under a point of the canvas.
    Color colorAt(Vec2 point) const;

    float pixelsPerUnit() const override { return viewport.pixelsPerUnit(); }

private:
    void clear(Size canvas) override;
    void fill(const Quad& quad) override;
    void clipTo(Rect area) override;

    Size output;
    Bitmap target;
    Viewport viewport;
    Rect clip;
};

} // namespace engine
