#pragma once

#include "engine/Renderer.h"

namespace engine {

/// Where the canvas lies on an output, whose pixels count from the top left: as large as fits, and centred.
/// Every back end places its quads through this, so that all of them draw the same picture.
class Viewport {
public:
    Viewport() = default;
    Viewport(Size canvas, Size output);

    float pixelsPerUnit() const { return toOutput.xAxis.x; }
    Vec2 toCanvas(Vec2 pixel) const { return toOutput.inverse().apply(pixel); }

    /// The whole pixels that an area of the canvas covers.
    Rect pixelsOf(Rect area) const;

    /// Maps the unit square to the quad's pixels. An upright quad gets whole ones, which keeps
    /// pictures sharp and leaves no seam between neighbours.
    Transform place(const Quad& quad) const;

private:
    Transform toOutput;
};

} // namespace engine
