#pragma once

#include "engine/Node.h"
#include "engine/Renderer.h"
#include "engine/Texture.h"

#include <string_view>

namespace engine {

/// A picture, anchored at its centre. Without an image it draws nothing.
class Sprite : public Node {
public:
    explicit Sprite(std::string_view image = {});

    /// Both keep tint, mirroring and anchor, and take the new size.
    void setImage(std::string_view image);
    void setTexture(const Shared<Texture>& texture);
    const Shared<Texture>& texture() const { return picture; }

    /// Mirroring does not reach the children.
    bool isFlippedX() const { return flippedX; }
    void setFlippedX(bool flipped) { flippedX = flipped; }
    void setFlippedY(bool flipped) { flippedY = flipped; }
    void setBlend(Blend mode) { blend = mode; }

    /// Filtering belongs to the texture, so this reaches every sprite that shows the same image.
    void setFilter(Filter filter);

protected:
    void draw(Renderer& renderer, const Transform& toCanvas, Shade shade) override;

private:
    Shared<Texture> picture;
    bool flippedX = false;
    bool flippedY = false;
    Blend blend = Blend::Normal;
};

Shared<Sprite> makeSprite(std::string_view image = {});

/// An upright bar: shows its picture from the bottom up to a percentage, at first 0.
class ProgressBar : public Sprite {
public:
    using Sprite::Sprite;

    float percent() const { return filled; }
    /// Held within 0..100.
    void setPercent(float percent);

protected:
    void draw(Renderer& renderer, const Transform& toCanvas, Shade shade) override;

private:
    float filled = 0;
};

} // namespace engine
