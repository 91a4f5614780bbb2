// What a finger and the back key mean in each state of the match.

#include "engine/Log.h"
#include "match/GameScene.h"

#include <utility>

namespace kickvolt {

Claim GameScene::onTouchBegan(const Touch& touch) {
    logDebug("Touch : %d", aim.touchTracked ? 0 : -1);
    aim.touchTracked = true;
    // Kept relative to the field, as in onTouchMoved, so the drag is the difference of two points
    // in the same coordinates even if the camera has scrolled in between.
    aim.touchStart = touch.location - fieldLayer->position();
    armAim(touch.location);

    // The flag lets one tap skip the celebration; further taps find it set.
    if (matchState == MatchAfterGoal && !goalDelaySkipped) skipCelebration();
    if (matchState == MatchFlight && simSpeed == NormalSpeed) {
        simSpeed = FastForward;
        setLit(*hud.fastForwardIcon, true);
    }
    if (matchState == MatchTutorial && tutorial.step == TutorialStep::AwaitingTap) {
        tutorial.step = TutorialStep::Tapped;
        setTuto();
    }
    if (!popupOpen) tapIntro(touch.location);
    return Claim::Swallow;
}

void GameScene::onTouchMoved(const Touch& touch) {
    if (aim.touchTracked && isAimingState(matchState))
        dragAim(touch.location - fieldLayer->position() - aim.touchStart);
}

void GameScene::onTouchEnded(const Touch& /*touch*/) {
    // Reads and clears the flag in one go, so an end without a tracked beginning does nothing.
    if (!std::exchange(aim.touchTracked, false)) return;
    if (!isAimingState(matchState) && matchState != MatchFlight) return;
    releaseAim();
    if (simSpeed == FastForward) restoreSpeed();
}

// A cancelled touch drops the aim where a normal end would release it, but both end the
// fast-forward.
void GameScene::onTouchCancelled() {
    abandonAim();
    if (simSpeed == FastForward) restoreSpeed();
}

void GameScene::onBackKey() {
    createPause();
}

// With two players the touch must also fall on the half of the side whose turn it is. The exact
// middle counts for both. Outside the aiming states aimArmed keeps its last value in that mode.
void GameScene::armAim(Vec2 location) {
    if (!isTwoPlayer()) {
        aim.aimArmed = controlEnabled;
    } else if (isAimingState(matchState)) {
        const float middle = visibleSize.width / 2;
        const bool onOwnHalf = turnOwner == TeamHome ? location.x <= middle : location.x >= middle;
        aim.aimArmed = onOwnHalf && controlEnabled;
        if (!onOwnHalf) showWrongArea(location);
    }
}

void GameScene::showWrongArea(Vec2 location) {
    hud.wrongAreaMark->setPosition(location);
    for (const Shared<Sprite>& hint : {hud.wrongAreaMark, sides[turnOwner].areaHint}) {
        setLit(*hint, true);
        // A fade left from an earlier wrong tap would go on dimming the hint, so it is stopped
        // before the new half second of light and half second of fading.
        hint->stopActions();
        hint->run(act::sequence({act::delay(0.5f), act::fadeOut(0.5f)}));
    }
}

// The pending actions are stopped before the figures are reset, so that none of them acts on the
// new positions. Banners that are already gone are passed over.
void GameScene::skipCelebration() {
    goalDelaySkipped = true;
    stopActions();
    for (const Weak<Node>& banner : overlays.goalBanners) removeIfAlive(banner);
    resetPosition();
    // Stopping the actions ended the referee's chain of targets too.
    setRFPoint(ballGround());
}

} // namespace kickvolt
