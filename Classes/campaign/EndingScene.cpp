/*
 * Plays the closing picture story as a small state machine over `endingStep`. The constructor
 * builds the pictures and starts the fade, and a timer then calls `setEvent`, which opens the
 * podium step. A touch in that step swaps the picture and sends the credits up, and a second timer
 * calls `setEvent` again to reveal the OK button, which leads to the title.
 */
#include "campaign/EndingScene.h"

#include "foundation/GameSharing.h"
#include "foundation/Navigation.h"
#include "widgets/Layout.h"

namespace kickvolt {

namespace {
constexpr float FadeSeconds = 1;
constexpr float CreditsSeconds = 2;
// Shared by the start and the end of the credits' move, which keeps it vertical.
constexpr float CreditsLeft = 346;
} // namespace

Shared<Scene> EndingScene::createScene() {
    return std::make_shared<EndingScene>();
}

EndingScene::EndingScene() {
    createBG();
    GameSharing::UnlockAchivement(EndingAchievement);
}

void EndingScene::createBG() {
    const auto background = add(makeSprite("ui/ending_bg.png"), onCanvas({0, canvasMiddle() - 480}));
    endingPicture = add(makeSprite("ui/ending_1.png"), onCanvas({280, canvasMiddle() - 416}, 1));
    creditsSprite = add(makeSprite("ui/ending_credits.png"), onCanvas({CreditsLeft, -284}, 2));

    okItem = plainButton("ui/ib_ok", onCanvas({528, 8}), goMain);
    // Hidden rather than transparent, or a tap on its spot would skip the story.
    okItem->setVisible(false);
    add(makeMenu({okItem}), 3);

    for (const auto& picture : {background, endingPicture}) {
        picture->setOpacity(Transparent);
        picture->run(act::fadeIn(FadeSeconds));
    }
    after(FadeSeconds, [this] { setEvent(); });
}

// Serves both timers and tells them apart by the step. The first call moves on to `Podium`, so the
// second condition fails until a touch has set `Credits`.
void EndingScene::setEvent() {
    if (endingStep == Step::FadingIn) endingStep = Step::Podium;
    if (endingStep == Step::Credits) okItem->setVisible(true);
}

Claim EndingScene::onTouchBegan(const Touch& /*touch*/) {
    // Touches during the fade or the credits change nothing, so the second timer is started only
    // once.
    if (endingStep == Step::Podium) {
        endingStep = Step::Credits;
        endingPicture->setImage("ui/ending_2.png");
        creditsSprite->run(act::moveTo(CreditsSeconds, {CreditsLeft, 122}));
        after(CreditsSeconds, [this] { setEvent(); });
    }
    return Claim::Swallow;
}

void EndingScene::goMain() {
    goTo(Screen::Title);
}

} // namespace kickvolt
