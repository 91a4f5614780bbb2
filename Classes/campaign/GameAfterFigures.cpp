// The figures at the end of a league, and their lap of honour.

#include "campaign/GameAfterScene.h"

#include "engine/Random.h"
#include "figures/Running.h"
#include "figures/World.h"
#include "foundation/Team.h"

namespace kickvolt {

namespace {

struct Leg {
    Vec2 start;
    Vec2 step;
};

/// Every side is a whole number of steps long, so the walk meets each corner exactly.
constexpr std::array<Leg, 4> WalkPath{{
    {toWorld(1510, 850), {0, -5}},
    {toWorld(1510, 90), {-5, 0}},
    {toWorld(110, 90), {0, 5}},
    {toWorld(110, 850), {5, 0}},
}};

/// Keeps the squad below the placard.
constexpr Vec2 CameraLift{0, 200};

Vec2 drawSpotNearCentre() {
    const float x = randomInt(-300, 300);
    const float y = randomInt(-150, 150);
    return World.centre() + Vec2{x, y};
}

} // namespace

LapOfHonour::LapOfHonour() : walkPoint(WalkPath.front().start) {}

// Turns before it steps, so the frame that begins on a corner already follows the new leg. After
// the last leg, `next` wraps from 3 to 0.
void LapOfHonour::advance() {
    const int next = (walkDirection + 1) % static_cast<int>(WalkPath.size());
    // An exact comparison: a step that jumped over the corner would keep the point on its old leg
    // for good.
    if (walkPoint == WalkPath[next].start) walkDirection = next;
    walkPoint += WalkPath[walkDirection].step;
}

// Puts the whole squad on the pitch after a title, but a single figure after a defeat. Code that
// speaks through `players[1]` must therefore stay on the title's path.
void GameAfterScene::createPlayer() {
    if (isTitle) {
        for (int slot = 0; slot < SquadSize; ++slot) {
            addFigure(roleOf(keys::FormationType.get(), slot), drawSpotNearCentre()).setState(AniCeremony);
        }
    } else {
        Player& loser = addFigure(FW, World.centre());
        loser.showFrame(AniLose, 0);
        loser.setState(AniLose);
    }
    // Aimed once here as well, so that the view is right before the first tick.
    aimCamera();
    schedule(&GameAfterScene::AniTick);
}

Player& GameAfterScene::addFigure(PlayerType role, Vec2 foot) {
    const Kit kit = campaignKit();
    const int slot = static_cast<int>(players.size());
    // A deque keeps references to its elements valid when it grows at the end, so callers may hold
    // on to the figure returned here.
    Player& figure = players.emplace_back(role, slot, TeamHome, kit.stripedShirt, kit.stripedPants);
    figure.addTo(*fieldLayer, foot);
    figure.dyeKit(kit.shirt, kit.pants);
    figure.roleLabel->setOpacity(Transparent);
    figure.showGauge(false);
    return figure;
}

void GameAfterScene::aimCamera() {
    fieldLayer->centreOn(players.front().position() + (isTitle ? CameraLift : Vec2{}), World);
}

void GameAfterScene::AniTick() {
    // Moved once per tick, ahead of the loop, so that the whole squad chases the same point.
    lap.advance();
    for (Player& figure : players) {
        figure.aniCounter += 2;
        figure.AniTick();
        if (isTitle) runLap(figure);
    }
    // Follows the first figure, so it has to come after the moves or the view would trail by a
    // tick.
    aimCamera();
}

// The runner heads for the moving point from wherever it stands, not along the legs themselves.
// The depth is sorted after the move because it depends on the new place.
void GameAfterScene::runLap(Player& runner) {
    const Vec2 target = lap.position();
    runner.setFlip(runner.position().x <= target.x);

    const Vec2 foot = runner.position() + stride(headingTo(runner.position(), target), runner.moveSpeed);
    runner.moveTo(foot);
    runner.sortByDepth();
    addDust(*fieldLayer, runner, target.x);
}

} // namespace kickvolt
