#include "widgets/Backdrop.h"

namespace kickvolt {

namespace {
/// The pattern repeats after this many of its pixels, so the tiles can jump back unseen.
constexpr float PatternPeriod = 40;
constexpr float UnitsPerSecond = 80;
} // namespace

Backdrop::Backdrop(float scale) : pictureScale(scale) {
    createBG();
    moveBG();
}

void Backdrop::createBG() {
    for (Shared<Sprite>& tile : bgTiles) tile = add(makeSprite("ui/mainbg.png"), {.scale = pictureScale, .z = 1});
    add(makeSprite("ui/mainbg2.png"), {.at = canvasSize().centre(), .scale = pictureScale, .z = 2});
}

void Backdrop::moveBG() {
    const float drift = PatternPeriod * pictureScale;
    const float seconds = drift / UnitsPerSecond;
    for (int i = 0; const Shared<Sprite>& tile : bgTiles) {
        const int column = i % 2;
        const int row = i++ / 2;
        tile->setPosition(canvasSize().centre() + Vec2{tile->size().width * column, tile->size().height * row});
        tile->run(act::moveBy(seconds, {-drift, -drift}));
    }
    after(seconds, [this] { moveBG(); });
}

Shared<Backdrop> makeBackdrop(float scale) {
    return std::make_shared<Backdrop>(scale);
}

} // namespace kickvolt
