#pragma once

#include "engine/Node.h"

namespace engine {

/// A container the size of the canvas. It is placed by its lower left corner and scales about its centre.
class Layer : public Node {
public:
    Layer();
};

/// A layer filled with its tint.
class ColorLayer : public Layer {
public:
    explicit ColorLayer(Color color, int opacity = Opaque);

protected:
    void draw(Renderer& renderer, const Transform& toCanvas, Shade shade) override;
};

/// The root of one screen, built by its constructor. It stands on black.
class Scene : public Layer {
public:
    virtual void onBackKey() {}
};

Shared<Layer> makeLayer();

} // namespace engine
