// Actions that change a node.

#include "engine/Action.h"

#include "engine/Sprite.h"
#include "engine/TaskList.h"

#include <algorithm>
#include <cmath>

namespace engine::act {

namespace {

/// Sets a node to how it is at a progress from 0 to 1.
using Change = std::function<void(float progress)>;

/// To a thousandth of a frame, so that 0.1f seconds are 6 frames and not a hair more.
double framesIn(float seconds) {
    // Fractions of a frame survive: 0.0125 seconds stay 0.75 frames.
    return std::round(static_cast<double>(seconds) * FramesPerSecond * 1000) / 1000;
}

/// `begin` looks at the node as the action starts, and gives the change to play.
Action timed(float seconds, std::function<Change(Node&)> begin) {
    // `begin` is called once for each run, and each step owns its elapsed time and change, so runs
    // of one action do not disturb each other.
    return {[total = framesIn(seconds), begin = std::move(begin)](const Task& task) -> Action::Step {
        return [total, change = begin(*task.node), elapsed = 0.0](double frames) mutable -> std::optional<double> {
            constexpr double Rounding = 1e-6;
            elapsed += frames;
            // The tolerance ends a run whose summed fractions fall a hair short of the total. The
            // negated comparison also ends one whose total is not a number.
            const bool over = !(elapsed < total - Rounding);
            // The last change gets exactly 1, and a total of 0 is never divided by.
            change(over ? 1.0f : static_cast<float>(elapsed / total));
            if (!over) return std::nullopt;
            // With a total of 6, 5.5 elapsed and a step of 1, half a frame is left for the next
            // action. The outer limit keeps a negative duration from giving back more than came
            // in.
            return std::min(frames, std::max(0.0, elapsed - total));
        };
    }};
}

// Takes no time: all the frames it was given go on to the next action.
Action instant(std::function<void(Node&)> effect) {
    return {[effect = std::move(effect)](const Task& task) -> Action::Step {
        return [effect, &node = *task.node](double frames) {
            effect(node);
            return frames;
        };
    }};
}

// The end value is given as it is, since the sum could miss it by a rounding error.
template <class T> T mix(T from, T to, float progress) {
    return progress == 1 ? to : from + (to - from) * progress;
}

/// Adds each frame's share of a parabola to whatever else has moved the node.
Change travel(Node& node, Vec2 offset, float height) {
    // `base` is the start plus every move made by others. Whatever the position differs from
    // `written` was added since the last step, so it goes into `base` instead of being
    // overwritten.
    return [=, &node, base = node.position(), written = node.position()](float progress) mutable {
        base += node.position() - written;
        // The factor 4p(1 - p) is 0 at both ends and 1 halfway: a height of 40 gives 30 at
        // progress 0.25.
        written = base + offset * progress + Vec2{0, height * 4 * progress * (1 - progress)};
        node.setPosition(written);
    };
}

} // namespace

Action delay(float seconds) {
    return timed(seconds, [](Node&) { return [](float) {}; });
}

Action call(Callback callback) {
    return instant([callback = std::move(callback)](Node&) { callback(); });
}

Action show() {
    return instant([](Node& node) { node.setVisible(true); });
}

Action hide() {
    return instant([](Node& node) { node.setVisible(false); });
}

Action removeSelf() {
    return instant(&Node::remove);
}

Action moveBy(float seconds, Vec2 offset) {
    return jumpBy(seconds, offset, 0);
}

Action moveTo(float seconds, Vec2 position) {
    // The offset is fixed as the run starts, so if something else moves the node meanwhile, it
    // ends that much away from `position`.
    return timed(seconds, [=](Node& node) { return travel(node, position - node.position(), 0); });
}

Action jumpBy(float seconds, Vec2 offset, float height) {
    return timed(seconds, [=](Node& node) { return travel(node, offset, height); });
}

Action scaleTo(float seconds, float scale) {
    return scaleTo(seconds, Vec2{scale, scale});
}

Action scaleTo(float seconds, Vec2 scale) {
    return timed(seconds, [=](Node& node) {
        // Unlike a move, this writes absolute values, so other writes of the scale are lost while
        // it runs.
        return [=, &node, from = node.scale()](float progress) { node.setScale(mix(from, scale, progress)); };
    });
}

Action rotateBy(float seconds, float clockwiseDegrees) {
    return timed(seconds, [=](Node& node) {
        // Whole turns are dropped, or an endless spin would lose its precision.
        return [=, &node, from = std::fmod(node.rotation(), 360.0f)](float progress) {
            node.setRotation(from + clockwiseDegrees * progress);
        };
    });
}

Action fadeTo(float seconds, int opacity) {
    return timed(seconds, [=](Node& node) {
        return [=, &node, from = node.opacity()](float progress) {
            // The cast truncates: halfway from 0 to 255 is 127.
            node.setOpacity(static_cast<int>(mix(static_cast<float>(from), static_cast<float>(opacity), progress)));
        };
    });
}

Action fadeIn(float seconds) {
    return fadeTo(seconds, Opaque);
}

Action fadeOut(float seconds) {
    return fadeTo(seconds, Transparent);
}

Action blink(float seconds, int times) {
    return timed(seconds, [=](Node& node) {
        return [=, &node](float progress) {
            // Each period begins hidden and ends visible. Progress 1 needs its own test, because
            // there the remainder is 0 for a whole number of times and would leave the node
            // hidden.
            node.setVisible(progress == 1 || std::fmod(progress * static_cast<float>(times), 1.0f) > 0.5f);
        };
    });
}

Action animate(const std::vector<std::string>& images, float secondsPerFrame) {
    std::vector<Shared<Texture>> frames;
    frames.reserve(images.size());
    for (const std::string& image : images) frames.push_back(textures().get(image));

    const auto count = static_cast<float>(frames.size());
    return timed(secondsPerFrame * count, [=](Node& node) {
        // A node that is not a Sprite throws std::bad_cast as the run starts.
        return [=, &sprite = dynamic_cast<Sprite&>(node)](float progress) {
            // With 4 images, progress 0.5 shows index 2. The limit keeps progress 1 on index 3
            // instead of one past the end.
            sprite.setTexture(frames[static_cast<std::size_t>(std::min(progress * count, count - 1))]);
        };
    });
}

Action progressTo(float seconds, float percent) {
    return timed(seconds, [=](Node& node) {
        auto& bar = dynamic_cast<ProgressBar&>(node);
        return [=, &bar, from = bar.percent()](float progress) { bar.setPercent(mix(from, percent, progress)); };
    });
}

} // namespace engine::act
