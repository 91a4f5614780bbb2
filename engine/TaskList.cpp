/*
 * Steps tasks in the order they were added and drops the dead ones after the pass, so that indices
 * hold meanwhile.
 */
#include "engine/TaskList.h"

#include "engine/Node.h"

namespace engine {

void TaskList::add(Shared<Task> task) {
    tasks.push_back(std::move(task));
}

void TaskList::step() {
    // By index, because a step may add tasks.
    // NOLINTNEXTLINE(modernize-loop-convert)
    for (std::size_t i = 0, count = tasks.size(); i < count; ++i) {
        Task& task = *tasks[i];
        if (!task.live) continue;
        // The step may let go of the last other handle to its node, which must outlive the call.
        const Shared<Node> keepAlive = task.node->shared_from_this();
        if (!task.step()) task.live = false;
    }
    sweep();
}

void TaskList::sweep() {
    std::erase_if(tasks, [](const Shared<Task>& task) { return !task->live; });
}

} // namespace engine
