// The ground, the ball, the camera and the sky.

#include "engine/Random.h"
#include "foundation/DataManager.h"
#include "match/GameScene.h"

namespace kickvolt {
namespace {

// Levels run from 1 to this number, and ChangeBG wraps around at both ends.
constexpr int ZoneLevels = 5;

// Each of the four kinds has the same chance. Rain and fog occur by day and by night, and None is
// never drawn.
WeatherKind drawWeather(bool atNight) {
    using enum WeatherKind;
    constexpr WeatherKind byDay[] = {Sunshine, Clouds, Rain, Fog};
    constexpr WeatherKind byNight[] = {Rain, Fog, Dark, Floodlights};
    return (atNight ? byNight : byDay)[randomInt(0, 3)];
}

// The right-hand line is the left one mirrored, so the anchor changes corner together with the
// flip. Changing one without the other would shift the line off its goal.
Shared<Sprite> addGoalLine(Node& field, End end) {
    const auto frames = numberedImages("ui/goalline%d.png", 4);
    auto line =
        field.add(makeSprite(frames.front()), {.at = spotAt(end, {59, 407}),
                                               .anchor = end == End::Left ? Anchor::BottomLeft : Anchor::BottomRight,
                                               .scale = pixelScale});
    line->setFlippedX(end == End::Right);
    line->run(act::forever(act::animate(frames, 0.1f)));
    return line;
}

} // namespace

void GameScene::createBG() {
    stadium.kind = randomInt(1, StadiumCount);
    keys::BGType.set(stadium.kind);
    // The stadium must be drawn first, since it decides between the day and night lists. With
    // effects off the kind is not touched, and Weather builds nothing for None.
    if (DataManager::getEFF()) weather.kind = drawWeather(isNightStadium(stadium.kind));

    stadium.goalPosts = addStadium(*fieldLayer, stadium.kind);
    stadium.goalLines = {addGoalLine(*fieldLayer, End::Left), addGoalLine(*fieldLayer, End::Right)};
    showGoalLines(false);
}

void GameScene::showGoalLines(bool shown) {
    // Opacity is all that changes, so the animation keeps running while the lines are hidden.
    for (const Shared<Sprite>& line : stadium.goalLines) setLit(*line, shown);
}

void GameScene::createBall() {
    const Vec2 centre = World.centre();
    // The 2 on top of the depth puts the ball in front of a figure that stands at the same height
    // on the pitch.
    ball.sprite = fieldLayer->add(makeSprite(), {.at = centre, .scale = pixelScale, .z = depthAt(centre.y) + 2});
    ball.shadow = fieldLayer->add(makeSprite(), {.scale = pixelScale, .z = FlatDepth});
    // Both sprites were made without a picture and get one here.
    dressBall();
    ball.shadow->setPosition(centre - Vec2{0, ballPlace().radius});

    cameraTarget = fieldLayer->add(std::make_shared<Node>(), {.at = centre});
    fieldLayer->follow(cameraTarget, World);
    // The first picture is drawn before any action has run.
    fieldLayer->centreOn(centre, World);
}

void GameScene::dressBall() {
    // The files are numbered one ahead of the kind: kind 1 loads ball2_s1.png and shadow2.png.
    ball.sprite->setImage(format("test/ball%d_s1.png", ball.kind + 1));
    ball.shadow->setImage(format("test/shadow%d.png", ball.kind + 1));
}

void GameScene::createWeather() {
    weather.create(*fieldLayer, *weatherLayer, ballGround());
}

void GameScene::moveWeather(const Node& target) {
    weather.moveTo(target.position(), ballGround(), isGoal(restartKind));
}

void GameScene::ChangeBG(int direction) {
    // A step of 4 modulo 5 is one step back without a negative remainder: level 3 gives (2 + 4) %
    // 5 + 1 = 2, and level 1 gives 5. Any other direction steps forward, and 5 returns to 1.
    const int step = direction == 1 ? ZoneLevels - 1 : 1;
    zoneLevel = (zoneLevel - 1 + step) % ZoneLevels + 1;
}

} // namespace kickvolt
