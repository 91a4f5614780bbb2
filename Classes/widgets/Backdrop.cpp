#include "widgets/Backdrop.h"

namespace kickvolt {

namespace {
/// A whole number of the pattern's periods, so the tiles can jump back unseen.
constexpr Vec2 DriftPerSecond{-80, -80};
} // namespace

Backdrop::Backdrop() {
    createBG();
    moveBG();
}

void Backdrop::createBG() {
    for (Shared<Sprite>& tile : bgTiles) tile = add(makeSprite("ui/mainbg.png"), midCanvas(1));
    add(makeSprite("ui/mainbg2.png"), midCanvas(2));
}

void Backdrop::moveBG() {
    for (int i = 0; const Shared<Sprite>& tile : bgTiles) {
        const int column = i % 2;
        const int row = i++ / 2;
        tile->setPosition(canvasSize().centre() + Vec2{tile->size().width * column, tile->size().height * row});
        tile->run(act::moveBy(1, DriftPerSecond));
    }
    after(1, [this] { moveBG(); });
}

Shared<Backdrop> makeBackdrop() {
    return std::make_shared<Backdrop>();
}

} // namespace kickvolt
