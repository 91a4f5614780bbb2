/*
 * Routes a touch, a wheel roll or the back key to nodes of the front scene. A press offers itself
 * to the nodes front to back and stores those that claim it; moves, the release and a cancel then
 * go to these claimants alone. They are held weakly and looked up afresh each time, so a node that
 * has died or left the stage is passed over.
 */
#include "engine/Input.h"

#include "engine/Director.h"

#include <algorithm>
#include <utility>

namespace engine {

namespace {

void collectBackToFront(const Shared<Node>& node, std::vector<Shared<Node>>& nodes) {
    if (!node->isVisible()) return;
    nodes.push_back(node);
    for (const Shared<Node>& child : node->children()) collectBackToFront(child, nodes);
}

void tellClaimants(const std::vector<Weak<Node>>& claimants, const std::function<void(Node&)>& tell) {
    for (const Weak<Node>& claimant : claimants) {
        const Shared<Node> node = claimant.lock();
        if (node && node->isOnStage()) tell(*node);
    }
}

} // namespace

// Reverses a walk that lists parents before children. A root with children A and B is gathered as
// root, A, B and comes out as B, A, root.
std::vector<Shared<Node>> frontToBack(const Shared<Node>& root) {
    std::vector<Shared<Node>> nodes;
    if (root) collectBackToFront(root, nodes);
    std::reverse(nodes.begin(), nodes.end());
    return nodes;
}

void Input::press(Vec2 location) {
    // Earlier claimants hear of the cancel before the touch data is overwritten.
    cancel();
    focused.reset();
    touch = {location, location, location};
    touched = director().frontScene();
    for (const Shared<Node>& node : frontToBack(touched.lock())) {
        // The list is a snapshot, so a handler called earlier in the loop may have taken this node
        // off the stage.
        const Claim claim = node->isOnStage() ? node->onTouchBegan(touch) : Claim::Ignore;
        if (claim != Claim::Ignore) claimants.push_back(node);
        if (claim == Claim::Swallow) break;
    }
}

void Input::move(Vec2 location) {
    // Iterates over a copy, because a handler may cancel the touch and so empty the list.
    if (advanceTouch(location)) tellClaimants(std::vector(claimants), [this](Node& node) { node.onTouchMoved(touch); });
}

void Input::release(Vec2 location) {
    // Claimants get a last move to the final point before they hear of the end.
    if (location != touch.location) move(location);
    if (!advanceTouch(location)) return;
    // The list is emptied first, so a cancel from inside a handler finds nobody left to tell.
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
