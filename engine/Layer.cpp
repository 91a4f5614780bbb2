/*
 * Sets up canvas-sized container nodes, and fills the whole area of the coloured kind with its
 * shade.
 */
#include "engine/Layer.h"

#include "engine/Director.h"
#include "engine/Renderer.h"

namespace engine {

Layer::Layer() {
    traits.ignoresAnchor = true;
    setAnchor(Anchor::Centre);
    // Read once, at construction; a subclass may set another size afterwards.
    setSize(canvasSize());
}

ColorLayer::ColorLayer(Color color, int opacity) {
    setTint(color);
    setOpacity(opacity);
}

void ColorLayer::draw(Renderer& renderer, const Transform& toCanvas, Shade shade) {
    renderer.draw({.area = Rect::of(size()), .toCanvas = toCanvas, .shade = shade});
}

Shared<Layer> makeLayer() {
    return std::make_shared<Layer>();
}

} // namespace engine
