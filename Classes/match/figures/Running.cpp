/*
 * Turns a target point into a heading, a heading into the velocity for one tick, and a runner's
 * animation count into puffs of dust. Nothing is stored here, and the runner is only read.
 */
#include "figures/Running.h"

#include "engine/Random.h"
#include "figures/Player.h"
#include "figures/World.h"

#include <cmath>
#include <numbers>

namespace kickvolt {

namespace {
constexpr float DegreesPerRadian = 57.29578f;
}

// The reversed difference gives the opposite direction, from -180 to 180, and adding 180 turns it
// round. A target level with the start and to its right yields about 360, not 0.
float headingTo(Vec2 from, Vec2 target) {
    return std::atan2(from.y - target.y, from.x - target.x) * DegreesPerRadian + 180;
}

Vec2 unitVector(float heading) {
    const float radians = heading * std::numbers::pi_v<float> / 180;
    return {std::cos(radians), std::sin(radians)};
}

Vec2 stride(float heading, float speed) {
    Vec2 velocity = unitVector(heading) * speed;
    // At speed 4, a heading of 90.5 has its x of about -0.035 doubled to -0.07, while 89.5 gets 0.
    if ((heading > 90 && heading <= 91) || (heading >= 269 && heading < 270)) velocity.x *= 2;
    if ((heading > 89 && heading <= 90) || (heading >= 270 && heading < 271)) velocity.x = 0;
    return velocity;
}

bool raisesDust(int aniCounter, int runFrameTicks) {
    // A foot is down in the last phase of each step.
    constexpr int HalfTicksPerPhase = 6;
    constexpr int Phases = 3;
    // With `runFrameTicks` at 6, only counts 12 and 13 of the first 18 pass.
    const bool footIsDown = aniCounter / HalfTicksPerPhase % Phases == Phases - 1;
    return footIsDown && aniCounter % runFrameTicks <= 1;
}

void addDust(Node& field, const Player& runner, float targetX, float simSpeed) {
    if (!raisesDust(runner.aniCounter, runner.runFrameTicks)) return;

    const Vec2 foot = runner.position();
    const Vec2 atHeel = foot + Vec2{foot.x < targetX ? -10.0f : 10.0f, 10};
    const float seconds = 0.25f / simSpeed;
    const auto dust = field.add(makeSprite("eff/dust.png"), {.at = atHeel, .scale = 2, .z = depthAt(foot.y - 1)});
    dust->setRotation(static_cast<float>(randomInt(0, 360)));
    dust->run(act::sequence({act::together({act::scaleTo(seconds, 4), act::fadeOut(seconds)}), act::removeSelf()}));
}

} // namespace kickvolt
