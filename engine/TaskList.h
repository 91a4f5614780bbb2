#pragma once

#include "engine/Handles.h"

#include <vector>

namespace engine {

class Node;

/// Something that a node does once a frame: a running action or a tick.
struct Task {
    Node* node = nullptr;
    /// Gives false when the task is over.
    std::function<bool()> step;
    /// Cleared to stop the task. That is safe at any time, also from inside `step`.
    bool live = true;
};

/// The tasks of the nodes on stage, in the order in which they were started.
class TaskList {
public:
    void add(Shared<Task> task);

    /// Steps each live task once. One that is added meanwhile waits for the next call.
    void step();

    /// Lets go of the stopped tasks and all that they hold. Not during a step.
    void sweep();

private:
    std::vector<Shared<Task>> tasks;
};

} // namespace engine
