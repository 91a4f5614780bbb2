// Actions made of other actions.

#include "engine/Action.h"
#include "engine/TaskList.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace engine::act {

namespace {

/// Plays `length` actions, going round `actions`. Each starts with the time that the one before left over.
Action chain(std::vector<Action> actions, std::uint64_t length) {
    auto list = std::make_shared<const std::vector<Action>>(std::move(actions));
    return {[list, length](const Task& task) -> Action::Step {
        return [list, length, &task, done = std::uint64_t{0},
                step = Action::Step{}](double frames) mutable -> std::optional<double> {
            // A callback in the chain may stop the task, and then the rest must not play.
            while (done < length && task.live) {
                if (!step) step = (*list)[done % list->size()].start(task);
                const std::optional<double> left = step(frames);
                if (!left) return std::nullopt;
                frames = *left;
                step = nullptr;
                ++done;
            }
            return frames;
        };
    }};
}

} // namespace

Action sequence(std::vector<Action> actions) {
    const std::size_t length = actions.size();
    return chain(std::move(actions), length);
}

Action forever(Action action) {
    // A round lasts at least until the next frame, so that one without a duration cannot hang the game.
    constexpr float OneFrame = 1.0f / FramesPerSecond;
    return chain({together({std::move(action), delay(OneFrame)})}, std::numeric_limits<std::uint64_t>::max());
}

Action together(std::vector<Action> actions) {
    return {[actions = std::move(actions)](const Task& task) -> Action::Step {
        std::vector<Action::Step> steps;
        steps.reserve(actions.size());
        for (const Action& action : actions) steps.push_back(action.start(task));

        return [&task, steps = std::move(steps)](double frames) mutable -> std::optional<double> {
            double leastLeft = frames;
            std::erase_if(steps, [&](const Action::Step& step) {
                const std::optional<double> left = task.live ? step(frames) : frames;
                if (left) leastLeft = std::min(leastLeft, *left);
                return left.has_value();
            });
            return steps.empty() ? std::optional(leastLeft) : std::nullopt;
        };
    }};
}

} // namespace engine::act
