/*
 * Decides which scene runs, takes input and is drawn. A replacement only waits in `next` until
 * step() swaps it in, after any darkening, while panels queue and the first alone is on stage.
 */
#include "engine/Director.h"

#include "engine/Renderer.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine {

void Director::fitCanvas(Size screen, float width, float minHeight, float maxHeight) {
    // Rounds up: a screen of 1136 by 640 at width 480 gives 270.4, so 271 before the limits apply.
    const double height = std::ceil(static_cast<double>(screen.height) * width / screen.width);
    canvasSize = {width, std::clamp(static_cast<float>(height), minHeight, maxHeight)};
}

void Director::replaceScene(Shared<Scene> scene, float fadeSeconds) {
    next = std::move(scene);
    fade = {.frames = static_cast<int>(std::lround(fadeSeconds * FramesPerSecond))};
}

void Director::showModal(Shared<Scene> panel) {
    modals.push_back(std::move(panel));
    if (modals.size() == 1) modals.front()->enterStage();
}

void Director::closeModal() {
    if (modals.empty()) return;
    // Keeps the panel alive through leaveStage(), as the queue may have been its last owner.
    const Shared<Scene> closed = std::move(modals.front());
    modals.pop_front();
    closed->leaveStage();
    if (!modals.empty()) modals.front()->enterStage();
}

Shared<Scene> Director::modal() const {
    return modals.empty() ? nullptr : modals.front();
}

Shared<Scene> Director::frontScene() const {
    if (!modals.empty()) return modals.front();
    // A scene that is about to be replaced has had its last input.
    return next || fade.isActive() ? nullptr : running;
}

void Director::step() {
    if (!paused) actions.step();
    // Tested again, because an action may have just paused the game.
    if (!paused) ticks.step();
    if (fade.isActive()) ++fade.elapsed;
    if (next && !fade.isDarkening()) swapScene();
}

void Director::swapScene() {
    // Emptied before either scene runs its own code, so a replacement requested there is kept for
    // a later step.
    const Shared<Scene> arriving = std::exchange(next, nullptr);
    if (running) running->leaveStage();
    actions.sweep();
    ticks.sweep();
    running = arriving;
    running->enterStage();
}

void Director::draw(Renderer& renderer) {
    renderer.beginFrame(canvasSize);
    if (running) running->drawTree(renderer, {});
    if (fade.isActive()) drawFade(renderer);
    // Drawn after the fade, so a panel is not darkened by it.
    if (!modals.empty()) modals.front()->drawTree(renderer, {});
}

void Director::drawFade(Renderer& renderer) const {
    // Rises and falls in a straight line: with 30 frames, it is 0 at the start, 102 at frame 6,
    // 255 at 15 and 0 at 30.
    const int darkness = Opaque * (fade.frames - std::abs(2 * fade.elapsed - fade.frames)) / fade.frames;
    renderer.draw({.area = Rect::of(canvasSize), .shade = {Black, static_cast<std::uint8_t>(darkness)}});
}

void Director::clear() {
    while (!modals.empty()) closeModal();
    if (running) running->leaveStage();
    running = nullptr;
    next = nullptr;
    actions.sweep();
    ticks.sweep();
}

} // namespace engine
