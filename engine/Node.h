#pragma once

#include "engine/Action.h"
#include "engine/Color.h"
#include "engine/Geometry.h"
#include "engine/Handles.h"

#include <any>
#include <cstdint>
#include <optional>
#include <vector>

namespace engine {

class Renderer;

/// Where a node goes in its parent. An anchor or scale that is left out stays as it is.
struct Placement {
    Vec2 at{};
    std::optional<Vec2> anchor{};
    std::optional<float> scale{};
    int z = 0;
};

/// The one finger on the screen, in canvas units.
struct Touch {
    Vec2 location;
    Vec2 previous;
    Vec2 start;
};

/// A node's answer to a new touch. Only a node that takes it gets its moves and its end.
enum class Claim {
    Ignore,
    Share,   ///< Takes it, and lets the nodes behind have it too.
    Swallow, ///< Takes it alone.
};

/// An element of the scene tree, always owned through `Shared`.
///
/// A child is placed from its parent's lower left corner, in the parent's unscaled units.
/// Visibility, scale and rotation pass to children; tint and opacity do not.
/// Any callback may remove any node, its own too, and start or stop any action or tick.
class Node : public std::enable_shared_from_this<Node> {
public:
    Node() = default;
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;
    virtual ~Node();

    // Tree. Children draw by rising z, negative z behind their parent, equal z in the order of adding.

    template <class T> Shared<T> add(Shared<T> child, int z = 0) {
        adopt(child, z);
        return child;
    }
    template <class T> Shared<T> add(Shared<T> child, const Placement& placement) {
        child->place(placement);
        return add(std::move(child), placement.z);
    }
    /// Leaves the parent, if there is one, and stops all actions and ticks of the subtree.
    void remove();
    void removeChildren();
    Node* parent() const { return parentNode; }
    /// Back to front.
    const std::vector<Shared<Node>>& children();
    int z() const { return zOrder; }
    void setZ(int z);
    bool isOnStage() const { return onStage; }

    // Space.

    /// Applies all of `placement` but its z.
    void place(const Placement& placement);
    Vec2 position() const { return at; }
    void setPosition(Vec2 position) { at = position; }
    void setAnchor(Vec2 anchor) { anchorPoint = anchor; }
    Vec2 scale() const { return scaleFactors; }
    void setScale(float scale) { scaleFactors = {scale, scale}; }
    void setScale(Vec2 scale) { scaleFactors = scale; }
    /// Clockwise, in degrees.
    float rotation() const { return degrees; }
    void setRotation(float rotation) { degrees = rotation; }
    /// Unscaled.
    Size size() const { return contentSize; }
    void setSize(Size size) { contentSize = size; }
    /// Scaled and turned, in the parent's units.
    Rect bounds() const;
    Transform toParent() const;
    Transform toCanvas() const;
    /// Whether a point of the canvas lies on this node.
    bool covers(Vec2 canvasPoint) const;

    // Look.

    bool isVisible() const { return visible; }
    void setVisible(bool isShown) { visible = isShown; }
    Color tint() const { return shade.tint; }
    void setTint(Color tint) { shade.tint = tint; }
    int opacity() const { return shade.opacity; }
    void setOpacity(int opacity);
    void drawTree(Renderer& renderer, const Transform& parentToCanvas, Shade inherited = {});

    // Time. What is set up off stage starts when the node enters it, and all stops when it leaves.

    /// Runs beside the node's other actions. The handle is for `stopAction`.
    Weak<Task> run(const Action& action);
    /// Calls back after a delay. It is an action of this node, so `stopActions` drops it.
    Weak<Task> after(float seconds, Callback callback);
    /// Keeps `target`, a child, at the canvas's centre as far as `world` reaches. Replaces an earlier follow.
    void follow(const Shared<Node>& target, Rect world);
    /// What a follow does in each frame, once and at once.
    void centreOn(Vec2 point, Rect world);
    /// Spares this node's ticks and its children's actions.
    void stopActions();

    /// Calls the member once a frame. Scheduling it twice gives one tick.
    template <class T> void schedule(void (T::*tick)()) {
        if (!findTick(tick)) addTick(tick, [self = static_cast<T*>(this), tick] { (self->*tick)(); });
    }
    /// Acts at once, and is safe for the running tick or an absent one.
    template <class T> void unschedule(void (T::*tick)()) { dropTick(findTick(tick)); }

    // Input, offered to visible nodes front to back, children before their parent.

    virtual Claim onTouchBegan(const Touch& /*touch*/) { return Claim::Ignore; }
    virtual void onTouchMoved(const Touch& /*touch*/) {}
    virtual void onTouchEnded(const Touch& /*touch*/) {}
    virtual void onTouchCancelled() {}
    /// Positive notches roll away from the user. Gives true to keep the roll from the nodes behind.
    virtual bool onWheel(Vec2 /*location*/, float /*notches*/) { return false; }

protected:
    virtual void onEnter() {}
    virtual void onExit() {}
    /// Draws the node itself, which fills `size()` from its own origin.
    virtual void draw(Renderer& /*renderer*/, const Transform& /*toCanvas*/, Shade /*shade*/) {}

    struct Traits {
        bool ignoresAnchor = false; ///< The position is the lower left corner; the anchor only pivots.
        bool passesShadeOn = false; ///< Tint and opacity reach the children.
        bool clipsChildren = false; ///< Nothing of the subtree draws outside `size()`.
    };
    Traits traits;

private:
    friend class Director;

    struct Tick {
        std::any member;
        Shared<Task> task;
    };

    void adopt(const Shared<Node>& child, int z);
    void enterStage();
    void leaveStage();
    void addTick(std::any member, Callback callback);
    void dropTick(const Tick* tick);

    template <class Member> const Tick* findTick(Member member) const {
        for (const Tick& tick : ticks) {
            const auto* scheduled = std::any_cast<Member>(&tick.member);
            if (scheduled && *scheduled == member) return &tick;
        }
        return nullptr;
    }

    Node* parentNode = nullptr;
    std::vector<Shared<Node>> childNodes;
    int zOrder = 0;
    std::uint64_t arrival = 0; ///< Rank among the siblings of equal z.
    std::uint64_t arrivals = 0;
    bool childrenSorted = true;
    bool onStage = false;

    Vec2 at;
    Vec2 anchorPoint;
    Vec2 scaleFactors{1, 1};
    float degrees = 0;
    Size contentSize;
    bool visible = true;
    Shade shade;

    std::vector<Shared<Task>> actions;
    std::vector<Tick> ticks;
    Weak<Task> followAction;
};

/// Stops one action. Safe when it is over, or was never started.
void stopAction(const Weak<Task>& action);

/// Places a node that is yet to be added, such as a button in the list given to `makeMenu`.
template <class T> Shared<T> placed(Shared<T> node, const Placement& placement) {
    node->place(placement);
    return node;
}

} // namespace engine
