// The tick that keeps the picture alive for the whole match. It decides nothing about play.

#include "foundation/DataManager.h"
#include "match/GameScene.h"

namespace kickvolt {
namespace {

void animate(Player& figure, int halfTicks) {
    figure.aniCounter += halfTicks;
    figure.AniTick();
    figure.sortByDepth();
}

void countDownStun(Player& figure, float ticks) {
    // Only a stunned figure with time left is counted, so the end of a stun calls setNextAni once.
    // A stun of 2 at speed 1 ends on the second tick.
    if (figure.aniState != AniStunned || figure.stunTime <= 0) return;
    figure.stunTime -= ticks;
    if (figure.stunTime > 0) return;
    figure.stunTime = 0;
    figure.setNextAni();
}

} // namespace

void GameScene::AniTick() {
    // Stands outside the test for a pause, so loading goes on while the match is paused.
    TextureLoading::get_instance().GameSceneTexLoad();
    if (matchState != MatchPaused) {
        animateFigures();
        weather.step(simSpeed, ballGround());
    }
    if (matchState != MatchHold) {
        for (Figures* figures : {&home().players, &away().players, &intruders.dogs}) {
            for (Player& figure : *figures) countDownStun(figure, simSpeed);
        }
    }
    if (matchState == MatchOver) watchWinners();

    if (DataManager::getHome() == 1) {
        // The request is cleared as it is read, so it opens one pause. In a match already paused
        // it is simply used up.
        DataManager::setHome(0);
        if (matchState != MatchPaused) createPause();
    }
}

void GameScene::animateFigures() {
    // Counting in halves lets a whole number express half speed: 0.5 gives 1 and 1 gives 2. Finer
    // fractions are cut off, so 0.25 would give 0 and stop the animation.
    const int halfTicks = static_cast<int>(2 * simSpeed);
    for (Figures* figures :
         {&home().players, &away().players, &intruders.cyclists, &intruders.drunkards, &intruders.dogs}) {
        for (Player& figure : *figures) animate(figure, halfTicks);
    }
    animate(*referee, halfTicks);
    for (Player& basket : intruders.wastebaskets) basket.setShadow(basket.position());
}

void GameScene::watchWinners() {
    placeBall(ballGround());
    // With the scores level there is no leader to follow, and the camera is left as it is.
    if (!isLevel()) followWithCamera(sides[leader()].players.front().body);
}

} // namespace kickvolt
