// The arrow on the ball, from the drag that raises it to the release that kicks.

#include "match/GameScene.h"
#include "match/rules/Drag.h"

#include <utility>

namespace kickvolt {
namespace {

/// The arrows' pictures point up the pitch, and a node turns clockwise.
float arrowRotation(float shotDirection) {
    constexpr float Up = 90;
    // A direction of 90 gives 360, the picture as drawn. A direction of 0 gives 450, a quarter
    // turn clockwise, so the arrow points right.
    return 360 + Up - shotDirection;
}

Shared<Sprite> addArrow(Node& marker, std::string_view image) {
    // The arrow's foot sits on the marker's centre, so that it turns about the ball.
    return marker.add(makeSprite(image), {.at = marker.size().centre(), .anchor = Anchor::Bottom});
}

} // namespace

void GameScene::dragAim(Vec2 drag) {
    if (aim.aimArmed && !popupOpen && length(drag) >= AimStartLength) {
        // Disarmed even when control is off, so one arming raises the arrows at most once, and a
        // drag that came too early does not raise them later.
        aim.aimArmed = false;
        if (controlEnabled) raiseArrows();
    }
    if (!aim.aimArrow) return;

    pointArrows(drag);
    const bool wrongWay = matchState != MatchCornerKick && aimsAtOwnGoal(drag, lastTouchEnd);
    setLit(*hud.wrongWayHint, wrongWay);

    const std::optional<Facing> side = shotSideOf(drag);
    if (matchState == MatchHold) keepToSide(side);
    if (matchState == MatchThrowIn && side) holdBallOverhead(kicker(), *side);
    // Comes last, because the lines above still use the arrows. With the arrows gone and the aim
    // disarmed, the release that follows kicks nothing.
    if (leavesPitch(drag, matchState, restartKind)) removeArrows();
}

void GameScene::raiseArrows() {
    if (tutorial.step == TutorialStep::ShowingDrag) endTuto();
    // Must come before the shadow is raised for a throw-in, since removeArrows puts the shadow
    // back to FlatDepth.
    removeArrows();
    aim.firstAimMove = true;
    aim.aimArrow = addArrow(*ball.shadow, "test/ball_arrow.png");
    aim.miniArrow = addArrow(*hud.miniBall, "test/mini_arrow.png");
    if (matchState == MatchThrowIn) {
        // The thrower stands on the arrow's foot, and would hide all of a short one that points up the pitch.
        ball.shadow->setZ(kicker().body->z() + 1);
    } else {
        aim.arrowSwayDir = true;
        schedule(&GameScene::ArrowAniTick);
    }
}

void GameScene::pointArrows(Vec2 drag) {
    aim.shotDirection = shotDirectionOf(drag);
    aim.shotPower = shotPowerOf(drag);
    aim.aimArrow->setRotation(arrowRotation(aim.shotDirection));
    aim.aimArrow->setScale(aim.shotPower / 2);
    aim.miniArrow->setRotation(arrowRotation(aim.shotDirection));
    aim.miniArrow->setScale(aim.shotPower / 4);
}

void GameScene::keepToSide(std::optional<Facing> side) {
    // Straight up or down the pitch is on neither side: the offer to cancel stands as it was.
    if (!side) return;
    // The first drag to a side settles which side the kicker aims to, and he turns with the ball.
    // Later drags are compared with that side, and crossing over offers to cancel.
    if (std::exchange(aim.firstAimMove, false)) {
        aim.aimSide = *side;
        kicker().turnTo(*side);
        placeBallBeside(kicker(), *side);
    }
    const bool crossed = *side != aim.aimSide;
    setLit(*hud.cancelHint, crossed);
    setLit(*aim.aimArrow, !crossed);
    setLit(*aim.miniArrow, !crossed);
    // Overrides what dragAim has just set, so the two hints are not lit together.
    if (crossed) setLit(*hud.wrongWayHint, false);
}

void GameScene::releaseAim() {
    // The lit cancel hint is itself the record that the player is cancelling. Read it before
    // clearAim, which puts it out and drops the arrow.
    const bool kicks = aim.aimArrow && hud.cancelHint->opacity() != Opaque;
    clearAim();
    if (!kicks) return;

    Player& player = kicker();
    const Facing side = facingFor(aim.shotDirection);
    player.setRecieve(side);
    placeBallBeside(player, side);
    // clearAim leaves the direction and the power alone, so the values of the last drag still hold
    // here.
    startKick(player, aim.shotDirection, aim.shotPower);
}

// The stronger the shot, the wider and faster the arrow sways. With a power 3 above LeastPower and
// a centre of 360, it goes 360, 363, 360, 357 and back. At LeastPower it stands still. Only the
// big arrow sways, and the kick itself uses shotDirection.
void GameScene::ArrowAniTick() {
    const float sway = aim.shotPower - LeastPower;
    if (sway == 0) return;

    const float rotation = aim.aimArrow->rotation() + (aim.arrowSwayDir ? sway : -sway);
    aim.aimArrow->setRotation(rotation);
    const float centre = arrowRotation(aim.shotDirection);
    if (rotation >= centre + sway) aim.arrowSwayDir = false;
    if (rotation <= centre - sway) aim.arrowSwayDir = true;
}

void GameScene::removeArrows() {
    unschedule(&GameScene::ArrowAniTick);
    // Both arrows are raised and removed together, so testing one is enough.
    if (!aim.aimArrow) return;
    std::exchange(aim.aimArrow, nullptr)->remove();
    std::exchange(aim.miniArrow, nullptr)->remove();
    ball.shadow->setZ(FlatDepth);
}

void GameScene::clearAim() {
    removeArrows();
    setLit(*hud.cancelHint, false);
    setLit(*hud.wrongWayHint, false);
}

void GameScene::abandonAim() {
    aim.touchTracked = false;
    // Disarming as well as clearing keeps the rest of the same drag from raising a new arrow.
    aim.aimArmed = false;
    clearAim();
}

} // namespace kickvolt
