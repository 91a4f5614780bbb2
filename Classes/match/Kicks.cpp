// From the kicker's turn to the moment that the ball leaves him.

#include "match/GameScene.h"

#include "engine/Log.h"
#include "engine/Random.h"
#include "foundation/GameData.h"
#include "foundation/Sounds.h"
#include "match/rules/Drag.h"
#include "match/rules/Steering.h"

namespace kickvolt {

namespace {

/// Degrees a tick.
constexpr float SpinPerPower = 12;
constexpr float SuspensionSeconds = 0.5f;

float strengthOf(const Player& kicker) {
    return GameData::setBallSpeed(kicker.power, kicker.stamina, kicker.maxStamina);
}

// Appears at the edge of the shadow on the side to which the ball spins, so `flight` must be
// filled in first. It plays three pictures of 0.1 seconds and is then removed.
void showKickFlash(GameScene& match) {
    const Facing way = match.flight.spinDirection;
    const Rect shadow = match.ball.shadow->bounds();
    const Vec2 at{way == FacingLeft ? shadow.x : shadow.right(), match.ballGround().y};

    const Shared<Sprite> flash = match.fieldLayer->add(
        makeSprite("char/fx_kick1.png"),
        {.at = at, .anchor = Anchor::Bottom, .scale = pixelScale, .z = match.ball.sprite->z() + 1});
    flash->setFlippedX(way == FacingLeft);
    flash->run(act::sequence({act::animate({"char/fx_kick1.png", "char/fx_kick2.png", "char/fx_kick3.png"}, 0.1f),
                              act::call([&match, &node = *flash] { match.DeleteBG(node); })}));
}

void startSpin(GameScene& match, float direction, float power) {
    // Directions from 0 up to but not including 180 use one set of pictures, the rest the other.
    const char* pattern = direction >= 0 && direction < 180 ? "test/ball%d_n%d.png" : "test/ball%d_s%d.png";
    match.ball.spinImages.clear();
    for (int frame = 1; frame <= Ball::SpinFrames; ++frame) {
        match.ball.spinImages.push_back(format(pattern, match.ball.kind + 1, frame));
    }
    // The harder the kick, the faster the pictures change.
    constexpr float PowerOfABlur = 2.5f;
    // Gives the seconds for one picture: power 0.5 gives (2.5 - 0.5) / 2.5 = 0.8, and power 1
    // gives 0.6. Power must stay below 2.5 for the time to be positive.
    match.spinBall((PowerOfABlur - power) / PowerOfABlur);
}

} // namespace

// The side is worked out from the end of the last touch and the half. After a change of half the
// same end stands for the other side, so `makeKicker` must then be called anew.
Player& GameScene::kicker() {
    return sides[sideAt(lastTouchEnd, half)].players[kickerIndex];
}

void GameScene::makeKicker(const Player& player) {
    kickerIndex = player.index;
    lastTouchEnd = endOf(player.team, half);
}

LineUp GameScene::lineUp(PlayerTeam side) const {
    LineUp result;
    for (const Player& player : sides[side].players) result[player.index] = {player.type, player.position()};
    return result;
}

// For the computer this also locks the controls until its kick. `turnOwner` changes for a human
// alone.
void GameScene::giveTurn(PlayerTeam side, float thinkingSeconds, std::string_view trace) {
    controlEnabled = isHuman(side);
    if (controlEnabled) {
        turnOwner = side;
        return;
    }
    if (!trace.empty()) logDebug(trace);
    after(thinkingSeconds, [this] { EnemyShot(); });
}

void GameScene::EnemyShot() {
    Player& player = kicker();
    const Vec2 target = kickTarget(lineUp(player.team), kickerIndex, opposite(lastTouchEnd), drawHabit());
    aim.shotDirection = headingTo(player.position(), target);
    aim.shotPower = setAIPow(player.position().x - target.x);
    // At a restart that has an arc, a random direction within it replaces the aim, while the power
    // still fits the distance to the target.
    if (const auto arc = restartArc(matchState, restartKind)) aim.shotDirection = randomReal(arc->from, arc->to);

    // For a kick he turns to the shot and the ball is put at that side of him. A thrower is left
    // as he stands, with the ball in his hands.
    if (matchState != MatchThrowIn) {
        const Facing way = facingFor(aim.shotDirection);
        player.turnTo(way);
        player.setRecieve(way);
        placeBallBeside(player, way);
    }
    startKick(player, aim.shotDirection, aim.shotPower);
}

float GameScene::setAIPow(float dx) {
    const float effort = kickEffort(dx, strengthOf(kicker()), kicker().launchElevation);
    logDebug("AI POW : %f", effort);
    return powerFor(effort);
}

void GameScene::startKick(Player& player, float direction, float power) {
    const bool throwIn = matchState == MatchThrowIn;
    controlEnabled = false;
    // His state is set before the idle players start to run, so that he is not sent running with
    // them.
    player.setState(throwIn ? AniDrawing : AniKick);
    switchPlayers(AniIdle, AniRun);
    startBystanders(isHuman(player.team));
    // The ball leaves halfway through the kick, or after one time unit of a throw.
    after(throwIn ? Player::timeUnit : Player::kickTime / 2, [=, this] { ShotBall(direction, power); });
}

void GameScene::ShotBall(float direction, float power) {
    const bool throwIn = matchState == MatchThrowIn;
    const BallData& kind = g_BallData[ball.kind];
    clearAim();
    showGauges(false);
    playSound(power == FullPower ? "sound/kick1.WAV" : "sound/kick2.WAV");
    controlEnabled = false;
    possessionGained = false;
    ++kicks;

    Spread spread = drawSpread(power, launchElevation);
    logDebug("angle_h : %f", spread.elevation);
    // A throw goes exactly where it was aimed, with no random spread. It also gets half the power
    // below.
    if (throwIn) spread = {};
    launchElevation += spread.elevation;

    const Launch launch{.direction = direction + spread.direction,
                        .power = throwIn ? power / 2 : power,
                        .elevation = launchElevation,
                        .strength = strengthOf(kicker())};
    // The spin follows the aimed direction, without the spread: 180 degrees spins left, 0 spins
    // right. Power 1 with a velocity factor of 1 turns the ball 12 degrees a tick.
    flight = {.ballVelocity = launchVelocity(launch, kind.velocityFactor),
              .ballSpin = power * SpinPerPower * kind.velocityFactor,
              .spinDirection = direction >= 90 && direction < 270 ? FacingLeft : FacingRight};
    flight.predictLanding(ballGround());
    startSpin(*this, direction, power);

    if (throwIn) {
        // A throw starts at the line, so for a moment the ball can be neither called out nor
        // touched by the thrower.
        suspendPlay();
    } else {
        showKickFlash(*this);
    }
    // With a popup open the flight is prepared but the ticks are not started.
    if (!popupOpen) startTicks();
    restartKind = OutNone;
}

void GameScene::startTicks() {
    matchState = MatchFlight;
    // Both ticks are taken off first, so neither is scheduled twice and the figures' tick goes in
    // ahead of the ball's.
    stopTicks();
    schedule(&GameScene::MoveTick);
    schedule(&GameScene::BallTick);
}

void GameScene::stopTicks() {
    unschedule(&GameScene::MoveTick);
    unschedule(&GameScene::BallTick);
}

void GameScene::suspendPlay() {
    ballInPlay = false;
    after(SuspensionSeconds, [this] { checkDelay(); });
}

void GameScene::checkDelay() {
    ballInPlay = true;
}

} // namespace kickvolt
