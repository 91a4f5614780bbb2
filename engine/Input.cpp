#include "engine/Input.h"

#include "engine/Director.h"

#include <utility>

namespace engine {

namespace {

void collectFrontToBack(const Shared<Node>& node, std::vector<Shared<Node>>& nodes) {
    if (!node->isVisible()) return;
    const std::vector<Shared<Node>>& children = node->children();
    for (auto child = children.rbegin(); child != children.rend(); ++child) collectFrontToBack(*child, nodes);
    nodes.push_back(node);
}

void tellClaimants(const std::vector<Weak<Node>>& claimants, const std::function<void(Node&)>& tell) {
    for (const Weak<Node>& claimant : claimants) {
        const Shared<Node> node = claimant.lock();
        if (node && node->isOnStage()) tell(*node);
    }
}

} // namespace

std::vector<Shared<Node>> frontToBack(const Shared<Node>& root) {
    std::vector<Shared<Node>> nodes;
    if (root) collectFrontToBack(root, nodes);
    return nodes;
}

void Input::press(Vec2 location) {
    cancel();
    focused.reset();
    touch = {location, location, location};
    touched = director().frontScene();
    for (const Shared<Node>& node : frontToBack(touched.lock())) {
        const Claim claim = node->isOnStage() ? node->onTouchBegan(touch) : Claim::Ignore;
        if (claim != Claim::Ignore) claimants.push_back(node);
        if (claim == Claim::Swallow) break;
    }
}

void Input::move(Vec2 location) {
    if (advanceTouch(location)) tellClaimants(std::vector(claimants), [this](Node& node) { node.onTouchMoved(touch); });
}

void Input::release(Vec2 location) {
    if (location != touch.location) move(location);
    if (!advanceTouch(location)) return;
    tellClaimants(std::exchange(claimants, {}), [this](Node& node) { node.onTouchEnded(touch); });
}

void Input::cancel() {
    tellClaimants(std::exchange(claimants, {}), &Node::onTouchCancelled);
}

void Input::wheel(Vec2 location, float notches) {
    for (const Shared<Node>& node : frontToBack(director().frontScene())) {
        if (node->onWheel(location, notches)) return;
    }
}

void Input::backKey() {
    if (const Shared<Scene> scene = director().frontScene()) scene->onBackKey();
}

bool Input::advanceTouch(Vec2 location) {
    if (touched.lock() != director().frontScene()) cancel();
    touch.previous = std::exchange(touch.location, location);
    return !claimants.empty();
}

} // namespace engine
