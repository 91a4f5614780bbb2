#pragma once

#include "engine/Color.h"
#include "engine/Geometry.h"

#include <vector>

namespace engine {

class Texture;

enum class Blend { Normal, Additive };

/// One rectangle to draw.
struct Quad {
    /// Null for a plain fill.
    Texture* texture = nullptr;
    /// The part of the texture to show, in fractions of its size from its lower left corner.
    /// A negative width or height mirrors it.
    Rect source = UnitSquare;
    /// Where it goes, before `toCanvas`.
    Rect area{};
    Transform toCanvas{};
    Shade shade{};
    Blend blend = Blend::Normal;
};

/// What the scene tree draws on. A back end gets only quads that can be seen; one that merely
/// inspects them needs nothing but `fill`.
class Renderer {
public:
    virtual ~Renderer() = default;

    /// Starts a picture of `canvas` units, cleared to black.
    void beginFrame(Size canvas);
    void draw(const Quad& quad);

    /// Confines drawing to `area` of the canvas, within the clip that is in force.
    void pushClip(Rect area);
    void popClip();

    /// Pixels of the output for each canvas unit.
    virtual float pixelsPerUnit() const { return 1; }

protected:
    virtual void clear(Size /*canvas*/) {}
    virtual void fill(const Quad& quad) = 0;
    virtual void clipTo(Rect /*area*/) {}

private:
    std::vector<Rect> clips;
};

} // namespace engine
