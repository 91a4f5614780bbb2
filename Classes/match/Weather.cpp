/*
 * Draws one kind of weather over the pitch and keeps it moving. The kind must be set before the
 * nodes are built, and afterwards the frame step and the camera calls act on whichever nodes
 * exist. Clouds, dark or sunny overlays and floodlights live in the scrolling field, while rain
 * and fog stay fixed to the screen. Sheets that drift forever consist of two copies side by side
 * or stacked, and return to the centre after one sheet. An overlay is first placed by the camera's
 * target and then pulled back so that it covers the view.
 */
#include "match/Weather.h"

#include "engine/Director.h"
#include "engine/Random.h"
#include "match/Depths.h"
#include "match/rules/Steering.h"

#include <algorithm>
#include <cmath>

namespace kickvolt {
namespace {

constexpr float RainScale = 2;
constexpr float LightPoolSpeed = 10;
constexpr int BeamOpacity = 127;
constexpr int TopMasts = 3;
constexpr Vec2 floodlightSpots[] = {toWorld(397, 854), toWorld(810, 854), toWorld(1223, 854),
                                    toWorld(397, 91),  toWorld(810, 91),  toWorld(1223, 91)};
/// How much of the camera's move the sunshine keeps up with.
constexpr Vec2 SunshineFollow{0.93f, 0.885f};

/// Unlike std::clamp, this allows bounds that have crossed.
float within(float value, float low, float high) {
    // When the bounds have crossed, the upper one wins: 200 between 300 and 100 becomes 300 and
    // then 100. std::clamp has undefined behaviour in that case.
    return std::min(std::max(value, low), high);
}

Vec2 halfExtent(const Node& node) {
    // The x scale serves both axes, so this holds for evenly scaled nodes.
    return node.size().centre() * node.scale().x;
}

} // namespace

void Weather::create(Node& field, Node& screen, Vec2 ball) {
    switch (kind) {
    case WeatherKind::None: break;
    case WeatherKind::Sunshine:
        createOverlay(field, "eff/bgfx_sunshine.png");
        overlay->setBlend(Blend::Additive);
        break;
    case WeatherKind::Clouds: createClouds(field); break;
    case WeatherKind::Rain: createRain(screen); break;
    case WeatherKind::Fog: {
        const float speed = randomInt(5, 10);
        // The sign picks the direction: a speed of 7 drifts 7 to the left or to the right at
        // normal pace.
        createFog(screen, "eff/bgfx_fog.png", speed * randomSign());
        break;
    }
    case WeatherKind::Dark:
        createOverlay(field, "eff/bgfx_dark.png");
        overlay->setFilter(Filter::Smooth);
        break;
    case WeatherKind::Floodlights: createFloodlights(field, ball); break;
    }
}

void Weather::createOverlay(Node& field, std::string_view image) {
    overlay = field.add(makeSprite(image), {.at = World.centre(), .scale = pixelScale, .z = FieldDepth::Sky});
}

// The directions and the basic drift are drawn once, so all clouds go the same way. Their own
// small extras keep them from moving as one block.
void Weather::createClouds(Node& field) {
    clouds.resize(randomInt(10, 20));
    const float sideways = randomSign();
    const float drift = toWorld(randomReal(0, 0.2f));
    const float upward = randomSign();
    for (Cloud& cloud : clouds) {
        const std::string image = format("eff/bgfx_cloud%d.png", randomInt(1, 3));
        const float x = toWorld(randomInt(106, 1514));
        // Remembered because a cloud that wraps around comes back at this height, without the rise
        // it has gathered.
        cloud.startY = toWorld(randomInt(200, 750));
        cloud.sprite =
            field.add(makeSprite(image), {.at = {x, cloud.startY}, .scale = pixelScale, .z = FieldDepth::Sky});
        const float speed = toWorld(randomReal(0.2f, 0.6f));
        cloud.speed = sideways * (speed + toWorld(randomReal(0, 0.2f)));
        cloud.rise = upward * (drift + toWorld(randomReal(0, 0.1f)));
    }
}

void Weather::createRain(Node& screen) {
    const float wind = randomSign();
    rain = screen.add(makeSprite("eff/bgfx_rain.png"), {.at = canvasSize().centre(), .scale = RainScale});
    const Size sheet = rain->size();
    // The copy sits one sheet above and fills the gap that opens as the rain falls. Its offset is
    // in the parent's unscaled pixels, so RainScale does not appear here.
    rain->add(makeSprite("eff/bgfx_rain.png"), {.at = sheet.centre() + Vec2{0, sheet.height}});
    rainSpeed = randomInt(30, 40);
    createFog(screen, "eff/bgfx_rainfog.png", wind * randomInt(10, 15));
}

void Weather::createFog(Node& screen, std::string_view image, float speed) {
    fogSpeed = speed;
    fog = screen.add(makeSprite(image), {.at = canvasSize().centre(), .scale = pixelScale});
    const Size sheet = fog->size();
    // The copy goes on the side that the fog comes from: with a negative speed the sheet moves
    // left, and the gap opens on the right.
    const float upwind = speed < 0 ? sheet.width : -sheet.width;
    fog->add(makeSprite(image), {.at = sheet.centre() + Vec2{upwind, 0}});
}

void Weather::createFloodlights(Node& field, Vec2 ball) {
    createOverlay(field, "eff/bgfx_dark.png");
    overlay->setFilter(Filter::Nearest);
    for (const Vec2 spot : floodlightSpots) {
        const auto beam =
            field.add(makeSprite("eff/bgfx_lighting1.png"), {.at = spot, .scale = pixelScale, .z = FieldDepth::Beams});
        beam->setOpacity(BeamOpacity);
        beam->setBlend(Blend::Additive);
        // The size is taken before this beam is added, so masts 0 to 2 along the top stay upright
        // and 3 to 5 along the bottom are flipped.
        beam->setFlippedY(beams.size() >= TopMasts);
        beams.push_back(beam);
    }
    lightPool = field.add(makeSprite("eff/bgfx_lighting2.png"), {.at = ball, .scale = pixelScale});
    lightPool->setBlend(Blend::Additive);
}

void Weather::step(float simSpeed, Vec2 ball) {
    for (const Cloud& cloud : clouds) stepCloud(cloud, simSpeed);
    if (rain) stepRain(simSpeed);
    if (fog) stepFog(simSpeed);
    if (lightPool) stepLightPool(simSpeed, ball);
    // Runs last and in each frame, because the field may have scrolled since the overlay was
    // placed.
    if (overlay) coverView();
}

void Weather::stepCloud(const Cloud& cloud, float simSpeed) const {
    Vec2 at = cloud.sprite->position() + Vec2{cloud.speed * simSpeed, cloud.rise};
    // Half the width, so a cloud is wholly out of the world before it jumps to the other side, and
    // wholly out when it arrives there.
    const float margin = halfExtent(*cloud.sprite).x;
    if (cloud.speed < 0 && at.x <= -margin) at = {World.width + margin, cloud.startY};
    if (cloud.speed > 0 && at.x >= World.width + margin) at = {-margin, cloud.startY};
    cloud.sprite->setPosition(at);
}

void Weather::stepRain(float simSpeed) {
    const Vec2 centre = canvasSize().centre();
    const Vec2 at = rain->position() - Vec2{0, rainSpeed * simSpeed};
    // The sheet is compared at its drawn height: one of 400 pixels goes back after falling 800. At
    // that point the copy covers the same place, so the rain seems to fall without a break.
    rain->setPosition(centre.y - at.y >= rain->size().height * RainScale ? centre : at);
}

void Weather::stepFog(float simSpeed) {
    const Vec2 centre = canvasSize().centre();
    const Vec2 at = fog->position() + Vec2{fogSpeed * simSpeed, 0};
    // The absolute value covers both directions. One drawn width from the centre, the copy stands
    // where the first sheet began.
    fog->setPosition(std::abs(at.x - centre.x) >= toWorld(fog->size().width) ? centre : at);
}

void Weather::stepLightPool(float simSpeed, Vec2 ball) {
    const Vec2 at = lightPool->position();
    // Close is measured as the sum of both distances: 6 and 3 make 9, so the pool lands on the
    // ball, while 8 and 8 make 16 and it walks on. Landing exactly keeps it from stepping back and
    // forth over the ball.
    const bool arrived = std::abs(at.x - ball.x) + std::abs(at.y - ball.y) <= LightPoolSpeed;
    lightPool->setPosition(arrived ? ball : stepToward(at, ball, Gait::Walker, LightPoolSpeed, simSpeed));
}

void Weather::moveTo(Vec2 target, Vec2 ball, bool afterGoal) {
    // Without an overlay there is nothing to place. Beams and the light pool exist only along with
    // one.
    if (!overlay) return;
    placeOverlay(target);

    // The ball's place as a share of the world, less one half. It is held to 0.4 either way across
    // and 0.1 up and down. A ball at three quarters of the width gives 0.25, which shifts a beam
    // by 0.375 of its width.
    const Vec2 lean{std::clamp(ball.x / World.width, 0.1f, 0.9f) - 0.5f,
                    std::clamp(ball.y / World.height, 0.4f, 0.6f) - 0.5f};
    for (std::size_t mast = 0; mast < beams.size(); ++mast) {
        const Size beam = beams[mast]->size();
        beams[mast]->setPosition(floodlightSpots[mast] + toWorld(beam.width * 1.5f * lean.x, beam.height / 2 * lean.y));
    }
    // After a goal the pool jumps to the camera's target and does not walk there.
    if (lightPool && afterGoal) lightPool->setPosition(target);
}

void Weather::scroll(Vec2 fieldMove, Vec2 target, Vec2 ball, bool afterGoal) {
    if (kind != WeatherKind::Sunshine) return moveTo(target, ball, afterGoal);
    // The overlay is a child of the field and moves with it, so most of that move is taken back:
    // when the field goes 100 to the left, the overlay goes 93 to the right within it and so 7 to
    // the left on the screen.
    placeOverlay(overlay->position() - Vec2{fieldMove.x * SunshineFollow.x, fieldMove.y * SunshineFollow.y});
    coverView();
}

// Keeps the picture's edges within the world. For a picture larger than the world the bounds
// cross, which is why this goes through within().
void Weather::placeOverlay(Vec2 centre) {
    const Vec2 half = halfExtent(*overlay);
    overlay->setPosition(
        {within(centre.x, half.x, World.width - half.x), within(centre.y, half.y, World.height - half.y)});
}

void Weather::coverView() {
    const Vec2 halfView = canvasSize().centre();
    // The middle of the screen in field coordinates, which moves against the field's own position.
    const Vec2 view = halfView - overlay->parent()->position();
    // How far the overlay reaches beyond the view on each side. With half extents of 700 and 640
    // its centre may be 60 away from the view's before an edge shows.
    const Vec2 slack = halfExtent(*overlay) - halfView;
    const Vec2 at = overlay->position();
    overlay->setPosition(
        {within(at.x, view.x - slack.x, view.x + slack.x), within(at.y, view.y - slack.y, view.y + slack.y)});
}

} // namespace kickvolt
