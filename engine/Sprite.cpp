/*
 * Sizes a node to the picture it is given and turns its state into one quad per draw; the progress
 * bar draws only the filled share.
 */
#include "engine/Sprite.h"

namespace engine {

Sprite::Sprite(std::string_view image) {
    setAnchor(Anchor::Centre);
    setImage(image);
}

void Sprite::setImage(std::string_view image) {
    setTexture(image.empty() ? nullptr : textures().get(image));
}

void Sprite::setTexture(const Shared<Texture>& texture) {
    picture = texture;
    setSize(picture ? picture->size() : Size{});
}

void Sprite::setFilter(Filter filter) {
    if (picture) picture->filter = filter;
}

void Sprite::draw(Renderer& renderer, const Transform& toCanvas, Shade shade) {
    if (!picture) return;
    // A mirrored axis starts at 1 and runs back by 1, so the quad still covers the whole texture.
    const Rect source{flippedX ? 1.0f : 0.0f, flippedY ? 1.0f : 0.0f, flippedX ? -1.0f : 1.0f, flippedY ? -1.0f : 1.0f};
    renderer.draw({picture.get(), source, Rect::of(size()), toCanvas, shade, blend});
}

Shared<Sprite> makeSprite(std::string_view image) {
    return std::make_shared<Sprite>(image);
}

void ProgressBar::setPercent(float percent) {
    filled = percent >= 100 ? 100 : percent > 0 ? percent : 0;
}

void ProgressBar::draw(Renderer& renderer, const Transform& toCanvas, Shade shade) {
    if (!texture()) return;
    const float share = filled / 100;
    // Source and area shrink together, so the picture is cut and not squashed: at 25 percent, a
    // bar 40 high shows its lowest quarter in 10 units.
    renderer.draw({texture().get(), {0, 0, 1, share}, {0, 0, size().width, size().height * share}, toCanvas, shade});
}

} // namespace engine
