// The ball on the screen: where it is put, its tick in flight, and the camera that follows it.

#include "match/GameScene.h"

#include "foundation/GameData.h"
#include "match/MatchSounds.h"
#include "match/rules/Boundaries.h"

#include <cmath>

namespace kickvolt {

namespace {

constexpr float SpinSecondsOnGround = 1 / 1.1f;

/// Slow motion overrides fast-forward, and ends in normal speed.
void updateSlowMotion(GameScene& match) {
    if (match.matchState == MatchFlight && threatensGoal(match.ball.rect, match.flight.ballVelocity.x)) {
        match.restoreSpeed();
        match.simSpeed = SlowMotion;
        match.showGoalLines(true);
    } else if (match.simSpeed == SlowMotion) {
        match.restoreSpeed();
    }
}

/// The ball grows as it climbs, and its shadow shrinks.
void scaleByHeight(const Ball& ball, float height) {
    constexpr float GrowthPerUnit = 0.002f;
    const float change = std::abs(height) * GrowthPerUnit;
    ball.shadow->setScale(pixelScale * (1 - change));
    ball.sprite->setScale(pixelScale * (1 + change));
}

void keepCameraOnBall(GameScene& match, const BallPlace& place) {
    constexpr float CameraLift = 10;
    const Vec2 target{place.drawn.x, (place.drawn.y + place.ground.y) / 2 + CameraLift};
    const Vec2 before = match.fieldLayer->position();
    match.cameraTarget->setPosition(target);

    // The follow action has had its turn in this frame, and would trail the ball by one.
    match.fieldLayer->centreOn(target, World);
    match.weather.scroll(match.fieldLayer->position() - before, target, place.ground, isGoal(match.restartKind));
}

/// After an own goal the first forward is feted.
const Player& scorer(const GameScene& match) {
    const End scoringEnd = opposite(endOf(match.restartKind));
    return match.sides[sideAt(scoringEnd, match.half)]
        .players[match.lastTouchEnd == scoringEnd ? match.kickerIndex : 0];
}

void moveBall(GameScene& match) {
    BallFlight& flight = match.flight;
    Ball& ball = match.ball;
    const BallData& kind = g_BallData[ball.kind];

    BallPlace place = match.ballPlace();
    flight.fly(place, kind, match.simSpeed);
    ball.shadow->setPosition(place.ground);
    ball.sprite->setRotation(flight.turned(ball.sprite->rotation(), match.simSpeed));
    scaleByHeight(ball, place.drawn.y - place.ground.y);

    if (flight.comeToRest(place)) {
        match.resetBallSize();
    } else if (match.matchState == MatchAfterGoal) {
        match.followWithCamera(scorer(match).body);
    } else {
        keepCameraOnBall(match, place);
    }

    const bool neverBounced = flight.risingGuard;
    if (flight.bounce(place, kind)) {
        playBounce();
        if (neverBounced) match.spinBall(SpinSecondsOnGround / Ball::SpinFrames);
    }
    ball.sprite->setPosition(place.drawn);
    ball.rect = ballRectAt(place.drawn);
}

/// A low ball goes under the crossbars, a high one over them.
void sortBallAndGoals(GameScene& match) {
    struct GoalPieces {
        GoalPiece frame;
        GoalPiece farPost;
    };
    constexpr GoalPieces Goals[] = {{RightCrossbar, RightFarPost}, {LeftCrossbar, LeftFarPost}};

    const int ballZ = depthAt(match.ballGround().y);
    const int frameZ = match.ballPlace().lift() <= CrossbarHeight ? ballZ + 1 : ballZ - 1;
    match.ball.sprite->setZ(ballZ);
    for (const GoalPieces& goal : Goals) {
        match.stadium.goalPosts[goal.frame]->setZ(frameZ);
        match.stadium.goalPosts[goal.farPost]->setZ(frameZ - 1);
    }
}

} // namespace

void GameScene::BallTick() {
    if (matchState == MatchPaused) return;
    if (matchState != MatchOver) setminiMap();

    updateSlowMotion(*this);
    moveBall(*this);
    checkBall();
    checkCrash();
    sortBallAndGoals(*this);
    if (ballInPlay) checkLines();

    if (matchState == MatchOver) {
        unschedule(&GameScene::BallTick);
        retireBall();
    }
}

BallPlace GameScene::ballPlace() const {
    return {ball.sprite->position(), ballGround(), ballImageHeight() * pixelScale / 2};
}

void GameScene::placeBall(Vec2 ground) {
    // A quick player aims while the ball is still being drawn to the kicker's feet.
    stopBallActions();
    ball.shadow->setPosition(ground);
    ball.sprite->setPosition(ground + Vec2{0, ballPlace().radius});
}

void GameScene::placeBallBeside(const Player& player, Facing side) {
    placeBall(besideFeet(player.position(), side, ballImageHeight()));
}

void GameScene::holdBallOverhead(Player& thrower, Facing way) {
    constexpr float HeldBack = toWorld(7);
    constexpr float HandsHeight = toWorld(36);
    constexpr float ShadowRise = toWorld(6);
    const float reach = -signOf(way) * HeldBack;
    thrower.turnTo(way);
    thrower.setShadow(thrower.position());
    ball.sprite->setPosition(thrower.position() + Vec2{reach, HandsHeight});
    ball.shadow->setPosition(thrower.shadow->position() + Vec2{reach, ShadowRise});
    // In front, or his hair would hide it.
    ball.sprite->setZ(thrower.body->z() + 1);
}

void GameScene::spinBall(float secondsPerFrame) {
    stopAction(ball.spinAction);
    ball.spinAction = ball.sprite->run(act::forever(act::animate(ball.spinImages, secondsPerFrame)));
}

void GameScene::stopBallActions() {
    ball.sprite->stopActions();
    ball.shadow->stopActions();
}

void GameScene::resetBallSize() {
    scaleByHeight(ball, 0);
}

void GameScene::retireBall() {
    ball.sprite->stopActions();
    ballInPlay = true;
    resetBallSize();
}

void GameScene::restoreSpeed() {
    simSpeed = NormalSpeed;
    setLit(*hud.fastForwardIcon, false);
    showGoalLines(false);
}

void GameScene::followWithCamera(const Shared<Node>& target) {
    fieldLayer->follow(target, World);
    moveWeather(*target);
}

} // namespace kickvolt
