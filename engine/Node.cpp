/*
 * Keeps the scene tree and maps its nodes to the canvas. Adding or removing a child changes the
 * links first and then brings the subtree onto the stage or off it. Children are sorted lazily,
 * when the list is asked for after a change. Drawing walks down the tree, multiplying transforms
 * and passing on shade where the traits allow it.
 */
#include "engine/Node.h"

#include "engine/Renderer.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <numbers>
#include <tuple>

namespace engine {

Node::~Node() {
    // A child may outlive its parent through another owner, and must not keep a dangling pointer.
    for (const Shared<Node>& child : childNodes) child->parentNode = nullptr;
}

void Node::adopt(const Shared<Node>& child, int z) {
    assert(!child->parentNode);
    child->parentNode = this;
    childNodes.push_back(child);
    child->zOrder = z;
    childrenSorted = false;
    child->arrival = ++arrivals;
    // Comes last, so the hooks that it runs find the child fully linked.
    if (onStage) child->enterStage();
}

void Node::remove() {
    if (!parentNode) return;
    // The parent's list may hold the last reference, and the node is still needed after the erase.
    const Shared<Node> self = shared_from_this();
    std::erase(parentNode->childNodes, self);
    parentNode = nullptr;
    leaveStage();
}

void Node::removeChildren() {
    while (!childNodes.empty()) childNodes.back()->remove();
}

const std::vector<Shared<Node>>& Node::children() {
    if (!childrenSorted) {
        std::sort(childNodes.begin(), childNodes.end(), [](const Shared<Node>& a, const Shared<Node>& b) {
            // The arrival number breaks ties, since std::sort does not keep equal elements in
            // order.
            return std::tie(a->zOrder, a->arrival) < std::tie(b->zOrder, b->arrival);
        });
        childrenSorted = true;
    }
    return childNodes;
}

void Node::setZ(int z) {
    if (z == zOrder) return;
    zOrder = z;
    if (parentNode) parentNode->childrenSorted = false;
}

void Node::place(const Placement& placement) {
    at = placement.at;
    if (placement.anchor) anchorPoint = *placement.anchor;
    if (placement.scale) setScale(*placement.scale);
}

Rect Node::bounds() const {
    return toParent().bounds(Rect::of(contentSize));
}

Transform Node::toParent() const {
    Transform map{{scaleFactors.x, 0}, {0, scaleFactors.y}, {}};
    if (degrees != 0) {
        const float radians = degrees * std::numbers::pi_v<float> / 180;
        const float sine = std::sin(radians);
        const float cosine = std::cos(radians);
        map = Transform{{cosine, -sine}, {sine, cosine}, {}} * map;
    }
    const Vec2 pivot{anchorPoint.x * contentSize.width, anchorPoint.y * contentSize.height};
    const Vec2 movedPivot = map.apply(pivot);
    // With size 100 x 50, a centre anchor, scale 2 and position (200, 100), the pivot (50, 25)
    // moves to (100, 50). The origin is then (100, 50), or (150, 75) if the anchor is ignored.
    map.origin = traits.ignoresAnchor ? at + (pivot - movedPivot) : at - movedPivot;
    return map;
}

Transform Node::toCanvas() const {
    return parentNode ? parentNode->toCanvas() * toParent() : toParent();
}

bool Node::covers(Vec2 canvasPoint) const {
    return Rect::of(contentSize).contains(toCanvas().inverse().apply(canvasPoint));
}

void Node::setOpacity(int opacity) {
    // Clamped before the cast, which would otherwise wrap a value too large for a byte.
    shade.opacity = static_cast<std::uint8_t>(std::clamp(opacity, Transparent, Opaque));
}

void Node::drawTree(Renderer& renderer, const Transform& parentToCanvas, Shade inherited) {
    if (!visible) return;
    const Transform map = parentToCanvas * toParent();
    const Shade own = shade * inherited;
    const Shade passed = traits.passesShadeOn ? own : Shade{};

    if (traits.clipsChildren) renderer.pushClip(map.bounds(Rect::of(contentSize)));
    // One iterator runs through both loops, with the node's own drawing between them. This relies
    // on the sorting by z, and draw() must not add or remove children meanwhile.
    auto child = children().begin();
    for (; child != childNodes.end() && (*child)->zOrder < 0; ++child) (*child)->drawTree(renderer, map, passed);
    draw(renderer, map, own);
    for (; child != childNodes.end(); ++child) (*child)->drawTree(renderer, map, passed);
    if (traits.clipsChildren) renderer.popClip();
}

} // namespace engine
