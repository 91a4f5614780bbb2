#pragma once

#include "engine/Geometry.h"
#include "engine/Handles.h"

#include <optional>
#include <string>
#include <vector>

namespace engine {

class Node;
class Texture;
struct Task;

inline constexpr int FramesPerSecond = 60;

/// A recipe for changing a node over time. It holds no state, so one can run any number of times.
struct Action {
    /// Advances one run by some frames. Gives nothing while it goes on, then the frames it did not need.
    using Step = std::function<std::optional<double>(double frames)>;

    /// Begins a run on the task's node.
    std::function<Step(const Task&)> start;
};

/// All durations are seconds and all changes linear.
namespace act {

Action delay(float seconds);
Action call(Callback callback);
Action show();
Action hide();
Action removeSelf();

/// Moves and jumps work in increments, so they add to other writes of the position.
Action moveBy(float seconds, Vec2 offset);
Action moveTo(float seconds, Vec2 position);
/// One parabola along `offset`. The height may be negative.
Action jumpBy(float seconds, Vec2 offset, float height);

Action scaleTo(float seconds, float scale);
Action scaleTo(float seconds, Vec2 scale);
Action rotateBy(float seconds, float clockwiseDegrees);

/// Fades start from the current opacity.
Action fadeTo(float seconds, int opacity);
Action fadeIn(float seconds);
Action fadeOut(float seconds);

/// Hides and shows the node `times` times, and ends visible.
Action blink(float seconds, int times);

/// For a Sprite: shows each image in turn, and stays on the last.
Action animate(const std::vector<std::string>& images, float secondsPerFrame);

/// For a ProgressBar.
Action progressTo(float seconds, float percent);

Action sequence(std::vector<Action> actions);
Action together(std::vector<Action> actions);
Action forever(Action action);

} // namespace act

} // namespace engine
