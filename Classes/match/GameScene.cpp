/*
 * Builds a match scene and sets it going. The constructor makes the three layers and loads the
 * data, then creates the stadium, ball, weather, UI and figures before it starts the music and the
 * opening. The mode decides whether the match opens with the two-player set-up, the kick-off
 * banner, or the banner and then the tutorial.
 */
#include "match/GameScene.h"

#include "engine/Random.h"
#include "foundation/DataManager.h"
#include "foundation/Sounds.h"
#include "match/Records.h"

namespace kickvolt {

Shared<Scene> GameScene::createScene() {
    return std::make_shared<GameScene>();
}

GameScene::GameScene()
    : visibleSize(canvasSize()), selectType(keys::SelectType.get()), fieldLayer(add(makeLayer(), 0)),
      weatherLayer(add(makeLayer(), 1)), uiLayer(add(makeLayer(), 2)) {
    LoadData();
    // A trip to the background before the match is no reason to pause it.
    DataManager::setHome(0);
    DataManager::get_instance().rewardContext = RewardContextMatch;
    TextureLoading::get_instance().GameSceneTexLoad();

    createBG();
    createBall();
    createWeather();
    createUI();
    createPlayer();
    // Needs the ball and the figures, so it comes after both have been created.
    setRFPoint(ballGround());
    startMusic();
    openMatch();
}

void GameScene::startMusic() {
    if (!DataManager::getBGM()) return;
    playMusic("sound/bgm2.mp3");
    after(randomInt(1, 10), [this] { PlayBGM2(); });
}

void GameScene::PlayBGM2() {
    playMusic("sound/bgm3.mp3");
}

void GameScene::openMatch() {
    recordKickoff(selectType);
    if (isTwoPlayer()) {
        matchState = MatchIdle;
        home().areaHint->run(act::fadeIn(0.5f));
        after(0.5f, [this] { setEvent(); });
        return;
    }
    after(1, [this] { KickoffEffect(); });
    // The kick-off words start after 1 second and last 1.75, so they are gone at 2.75, just before
    // the tutorial starts.
    if (selectType == SelectCampaign && !keys::isTuto.get()) {
        matchState = MatchTutorial;
        after(3, [this] { startTuto(); });
    }
}

} // namespace kickvolt
