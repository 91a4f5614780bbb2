// The picture, the tip and the advertisement between two periods.

#include "engine/Random.h"
#include "foundation/GameData.h"
#include "foundation/GameSharing.h"
#include "match/Depths.h"
#include "match/GameScene.h"

namespace kickvolt {
namespace {

constexpr Translated breakMessage{"광고후 후반전이 시작됩니다", "後半戦はCMの後で!",
                                  "We'll right back after the short break."};

Shared<Layer> makeBreakScreen() {
    auto screen = makeLayer();
    screen->add(makeSprite("loading/loadbg.png"), midCanvas());
    const auto adPanel = screen->add(makeSprite("free/fim_ad.png"), standingOnCanvas({640, canvasMiddle() - 216}));
    adPanel->add(makeText(breakMessage.text(), 20, Black), standingAt({210, 208}));

    const Translated& tip = g_LoadingData[randomInt(0, g_LoadingData.size() - 1)];
    screen->add(makeText(tip.text(), 17), {.at = {640, 64}, .scale = UiScale});
    return screen;
}

} // namespace

void GameScene::LoadingAni() {
    // An arrow raised in the period's last frame must not wait for the next one.
    abandonAim();
    overlays.breakScreen = uiLayer->add(makeBreakScreen(), UiDepth::BreakScreen);
    after(3, [] { ShowUnityAd(); });

    ball.sprite->stopActions();
    if (half == Half::Second) {
        BallSelect();
    } else {
        ball.kind = ExtraTimeBall;
    }
    dressBall();
}

void GameScene::closeBreakScreen() {
    removeIfAlive(overlays.breakScreen);
}

void GameScene::ShowUnityAd() {
    GameSharing::AdMob();
}

void GameScene::CanShowAd() {
    GameSharing::CheckRewardedVideo();
}

} // namespace kickvolt
