// A node's life on stage: its actions and its ticks.

#include "engine/Director.h"
#include "engine/Node.h"

#include <algorithm>
#include <utility>

namespace engine {

namespace {

/// The offset along one axis that centres `target` in `view` without showing anything beyond `low`..`high`.
float cameraOffset(float target, float view, float low, float high) {
    // A world smaller than the view is centred: a view of 800 over 0..600 gives an offset of 100,
    // which leaves 100 free on either side.
    if (high - low <= view) return (view - low - high) / 2;
    // For a view of 800 over 0..2000, a target at 1000 gives 400 - 1000 = -600. A target at 100
    // would give 300, which is clamped to 0 so that nothing left of the world shows.
    return std::clamp(view / 2 - target, view - high, -low);
}

Action following(const Weak<Node>& target, Rect world) {
    return {[=](const Task& task) -> Action::Step {
        return [=, &camera = *task.node](double frames) -> std::optional<double> {
            const Shared<Node> followed = target.lock();
            // The target is held weakly, so following does not keep it alive. Once it is gone, the
            // action ends and hands back its unspent frames.
            if (!followed) return frames;
            camera.centreOn(followed->position(), world);
            return std::nullopt;
        };
    }};
}

} // namespace

void Node::enterStage() {
    // Set before the hooks run, so that actions and ticks they start on this node go straight to
    // the director.
    onStage = true;
    for (const Shared<Task>& action : actions) director().actions.add(action);
    for (const Tick& tick : ticks) director().ticks.add(tick.task);
    // A copy, because a hook may change the tree.
    for (const Shared<Node>& child : std::vector(children())) {
        // A hook may have removed this child, or have brought it onto the stage already.
        if (child->parentNode == this && !child->onStage) child->enterStage();
    }
    onEnter();
}

void Node::leaveStage() {
    // Tasks are dropped even if the node was off stage, but onExit() answers only a real exit.
    const bool wasOnStage = std::exchange(onStage, false);
    for (const Shared<Node>& child : std::vector(childNodes)) child->leaveStage();
    if (wasOnStage) onExit();
    // After onExit(), so that whatever the hook starts is stopped too.
    stopActions();
    while (!ticks.empty()) dropTick(&ticks.back());
}

Weak<Task> Node::run(const Action& action) {
    auto task = std::make_shared<Task>();
    task->node = this;
    // Started in its first frame, not now, so that it begins from what the caller sets meanwhile.
    task->step = [start = action.start, step = Action::Step{}, &self = *task]() mutable {
        // The task is captured by reference, because a shared handle inside its own step would
        // keep it alive for good.
        if (!step) step = start(self);
        // A step gives nothing while it goes on and its unspent frames when it is over, so the
        // negation means "call again".
        return !step(1);
    };

    // Finished actions stay in the list until the next run() sweeps them out.
    std::erase_if(actions, [](const Shared<Task>& old) { return !old->live; });
    actions.push_back(task);
    if (onStage) director().actions.add(task);
    return task;
}

Weak<Task> Node::after(float seconds, Callback callback) {
    return run(act::sequence({act::delay(seconds), act::call(std::move(callback))}));
}

void Node::follow(const Shared<Node>& target, Rect world) {
    // Two follows at once would both set the position in every frame.
    stopAction(followAction);
    followAction = run(following(target, world));
}

void Node::centreOn(Vec2 point, Rect world) {
    const Size view = canvasSize();
    setPosition({cameraOffset(point.x, view.width, world.x, world.right()),
                 cameraOffset(point.y, view.height, world.y, world.top())});
}

void Node::stopActions() {
    // The director was handed these tasks too, so clearing the list alone would not stop them.
    for (const Shared<Task>& action : actions) action->live = false;
    actions.clear();
}

void stopAction(const Weak<Task>& action) {
    if (const Shared<Task> task = action.lock()) task->live = false;
}

void Node::addTick(std::any member, Callback callback) {
    auto task = std::make_shared<Task>();
    task->node = this;
    task->step = [tick = std::move(callback)] {
        tick();
        // A tick has no end of its own; dropTick() ends it through the live flag.
        return true;
    };
    ticks.push_back({std::move(member), task});
    if (onStage) director().ticks.add(task);
}

void Node::dropTick(const Tick* tick) {
    if (!tick) return;
    tick->task->live = false;
    // The pointer must point into the vector, since its distance from the start gives the index.
    ticks.erase(ticks.begin() + (tick - ticks.data()));
}

} // namespace engine
