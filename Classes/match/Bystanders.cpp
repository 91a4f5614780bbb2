// The referee and the intruders. They walk while the ball is in play and stand between kicks.

#include "match/GameScene.h"

#include "match/rules/Wander.h"

namespace kickvolt {

namespace {

constexpr float RefereeCloseEnough = 20;
constexpr float RefereeRetargetSeconds = 3;

void moveReferee(GameScene& match, Player& referee) {
    // Once he has arrived he is idle, and a new target alone does not move him. startBystanders
    // sets him running again.
    if (referee.aniState != AniRun) return;
    if (distance(referee.position(), match.refereeTarget) <= RefereeCloseEnough) {
        referee.setState(AniIdle);
        return;
    }
    match.step(referee, match.refereeTarget + Vec2{0, match.ballImageHeight()}, Gait::Runner);
    match.raiseDust(referee);
    // He watches the ball, even when his way leads elsewhere.
    GameScene::faceToward(referee, match.ballGround().x);
}

/// Gives false for a figure that is not on its way.
bool walk(const GameScene& match, Player& intruder, Vec2 target) {
    if (intruder.aniState != AniRun) return false;
    match.step(intruder, target, Gait::Walker);
    GameScene::faceToward(intruder, target.x);
    return true;
}

void cross(GameScene& match, Figures& wanderers) {
    for (Player& wanderer : wanderers) {
        // A halted figure fails the first test and is not asked whether it has crossed. One that
        // has is sent on a new crossing at once, so the same few figures serve the whole match.
        if (walk(match, wanderer, wanderer.wanderTarget) &&
            hasCrossed(wanderer.type, wanderer.wanderDir, wanderer.position())) {
            match.startCrossing(wanderer);
        }
    }
}

void halt(Player& figure) {
    figure.setState(AniIdle);
    figure.setShadow(figure.position());
}

} // namespace

void GameScene::moveBystanders() {
    moveReferee(*this, *referee);
    cross(*this, intruders.cyclists);
    cross(*this, intruders.drunkards);
    // Dogs have no crossing to finish, so the result is not needed. The target's position is read
    // afresh on each call, and they follow it as it moves.
    for (Player& dog : intruders.dogs) walk(*this, dog, intruders.dogTarget->position());
}

// Without evenFallenDogs only idle dogs set off, and one that is stunned, for example, stays down.
void GameScene::startBystanders(bool evenFallenDogs) {
    referee->setState(AniRun);
    for (Player& drunkard : intruders.drunkards) drunkard.setState(AniRun);
    for (Player& cyclist : intruders.cyclists) cyclist.setState(AniRun);
    for (Player& dog : intruders.dogs) {
        if (evenFallenDogs || dog.aniState == AniIdle) dog.setState(AniRun);
    }
}

void GameScene::stopBystanders() {
    halt(*referee);
    for (Player& drunkard : intruders.drunkards) halt(drunkard);
    for (Player& cyclist : intruders.cyclists) halt(cyclist);
    for (Player& dog : intruders.dogs) {
        // Halting a stunned dog would make it idle, and countDownStun, which looks only at stunned
        // figures, would no longer finish its stun.
        if (dog.aniState == AniRun) halt(dog);
    }
}

void GameScene::setRFPoint(Vec2 point) {
    refereeTarget = drawRefereeTarget(point);
    // He is always a little behind the play.
    after(RefereeRetargetSeconds, [this, ballNow = ballGround()] { setRFPoint(ballNow); });
}

void GameScene::startCrossing(Player& intruder) {
    // One draw supplies both the start and the direction, and the target is drawn from the same
    // pair, so the three belong to one crossing.
    const Crossing crossing = drawCrossing(intruder.type);
    intruder.wanderDir = crossing.direction;
    walkTo(intruder, crossing.start);
    intruder.moveSpeed *= drawPace();
    // An index counts within its own kind, so the type has to choose the list: cyclist 0 and
    // drunkard 0 are different figures.
    if (intruder.type == Cycle) {
        setCyclePoint(intruder.index, crossing.start, crossing.direction);
    } else {
        setDrunkPoint(intruder.index, crossing.start, crossing.direction);
    }
}

void GameScene::setCyclePoint(int index, Vec2 from, int direction) {
    intruders.cyclists[index].wanderTarget = drawCrossingTarget(Cycle, {from, direction});
}

void GameScene::setDrunkPoint(int index, Vec2 from, int direction) {
    intruders.drunkards[index].wanderTarget = drawCrossingTarget(Drunkard, {from, direction});
}

} // namespace kickvolt
