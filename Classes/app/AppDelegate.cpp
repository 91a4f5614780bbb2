#include "app/AppDelegate.h"

#include "app/Screens.h"
#include "engine/Director.h"
#include "figures/TextureLoading.h"
#include "foundation/DataManager.h"

namespace kickvolt {
namespace {

constexpr float CanvasWidth = 1280;
/// On a flatter canvas the team buttons would lie below the edge; a taller one would outgrow the backdrops.
constexpr float LowestCanvas = 720;
constexpr float TallestCanvas = 960;

} // namespace

SurfaceFormat AppDelegate::surfaceFormat() const {
    return {.red = 8, .green = 8, .blue = 8, .alpha = 8, .depth = 24, .stencil = 8};
}

void AppDelegate::prepare(Size screen) {
    director().fitCanvas(screen, CanvasWidth, LowestCanvas, TallestCanvas);
    setScreenFactory(createScreen);
}

void AppDelegate::launch(Size screen) {
    prepare(screen);
    goTo(Screen::Logo);
}

void AppDelegate::enterBackground() {
    director().stopAnimation();
    DataManager::setHome(1);
}

void AppDelegate::enterForeground() {
    director().startAnimation();
    TextureLoading::get_instance().GameSceneTexLoad();
}

} // namespace kickvolt
