// The tick that moves the figures, and how the two sides run.

#include "match/GameScene.h"

#include "match/rules/Steering.h"

namespace kickvolt {

namespace {

constexpr float AtBaseSpot = 2;

/// A figure that something else has mirrored keeps its old `recieve` until it next has to turn.
void face(Player& figure, Facing way) {
    // A flipped figure faces right, so equal values mean that it already looks the right way.
    if (figure.isFlipped() == (way == FacingRight)) return;
    figure.turnTo(way);
    figure.setRecieve(way);
}

void runOutfield(GameScene& match, Player& player, const BallSighting& ball) {
    const Vec2 base = match.baseSpot(player);
    match.step(player, outfieldAim(player.position(), base, ball, match.zoneLevel), Gait::Runner);
    // The distance is measured after the step. A runner within 2 units of his base spot goes idle,
    // but while the ball is in flight the next MoveTick sets him running again, so he keeps
    // reacting to the ball.
    if (distance(player.position(), base) < AtBaseSpot) player.setState(AniIdle);
}

void chase(GameScene& match, Player& player, const BallSighting& ball) {
    // Without an aim the keeper holds his ground, yet he still turns to the ball below.
    if (player.type != GK) {
        runOutfield(match, player, ball);
    } else if (const std::optional<Vec2> aim = keeperAim(endOf(player.team, match.half), ball)) {
        match.step(player, *aim, Gait::Keeper);
    }
    player.setShadow(player.position());
    match.raiseDust(player);
    GameScene::faceToward(player, ball.ground.x);
}

/// The scorer runs to his keeper, and the others after the scorer.
void celebrate(GameScene& match, Player& player) {
    if (player.type == GK) return;

    const Figures& mates = match.sides[player.team].players;
    // kickerIndex is a number within a side, so it finds the scorer only among his own team-mates.
    // The keeper has left above and stays where he is as the scorer's target.
    const Vec2 aim = mates[player.index == match.kickerIndex ? KeeperIndex : match.kickerIndex].position();
    face(player, player.position().x > aim.x ? FacingLeft : FacingRight);
    match.step(player, aim, Gait::Walker);
}

void movePlayers(GameScene& match) {
    // The ball is sighted once per tick, so both sides steer by the same position and landing
    // point.
    const BallSighting ball{match.ballGround(), match.flight.landingPoint, match.ball.rect, match.ballImageHeight()};
    for (Side& side : match.sides) {
        for (Player& player : side.players) {
            switch (player.aniState) {
            case AniRun: chase(match, player, ball); break;
            case AniCeremony: celebrate(match, player); break;
            case AniLose: player.setShadow(player.position()); break;
            default: break;
            }
            // The box is renewed in whatever state the player is, because contactWith tests it
            // against the ball.
            player.setCheckBox(player.position());
            player.sortByDepth();
        }
    }
}

} // namespace

void GameScene::MoveTick() {
    if (matchState == MatchPaused) return;

    // The switch comes before the movement, so once the ball is taken nobody chases it for another
    // step.
    if (possessionGained) {
        switchPlayers(AniRun, AniIdle);
    } else if (matchState == MatchFlight) {
        switchPlayers(AniIdle, AniRun);
    }
    movePlayers(*this);
    moveBystanders();
    // After the end the figures still move, which lets the winners celebrate, but the clock is
    // left alone and the match cannot be decided twice.
    if (matchState == MatchOver) return;

    checkTime();
    // The state is read again because checkTime may have changed it to a break, where takeBreak
    // has already stopped the ticks.
    if (matchState == MatchHold) {
        stopBystanders();
        stopTicks();
    }
}

void GameScene::switchPlayers(AniState from, AniState to) {
    for (Side& side : sides) {
        for (Player& player : side.players) {
            if (player.aniState == from) player.setState(to);
        }
    }
}

void GameScene::stopRunners() {
    switchPlayers(AniRun, AniIdle);
    stopBystanders();
}

void GameScene::step(Player& figure, Vec2 target, Gait gait) const {
    walkTo(figure, stepToward(figure.position(), target, gait, figure.moveSpeed, simSpeed));
}

void GameScene::walkTo(Player& figure, Vec2 foot) {
    figure.moveTo(foot);
    figure.sortByDepth();
}

void GameScene::faceToward(Player& figure, float x) {
    // At equal x the figure keeps its facing.
    if (figure.position().x != x) face(figure, figure.position().x < x ? FacingRight : FacingLeft);
}

void GameScene::raiseDust(const Player& runner) {
    addDust(*fieldLayer, runner, ballGround().x, simSpeed);
}

} // namespace kickvolt
