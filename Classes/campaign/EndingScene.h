#pragma once

#include "engine/Menu.h"
#include "widgets/ScreenScene.h"

namespace kickvolt {

/// The picture story after all nine leagues are won: the podium, then at a tap the team photo and the credits.
class EndingScene : public ScreenScene {
public:
    static Shared<Scene> createScene();
    EndingScene();

    Claim onTouchBegan(const Touch& touch) override;

private:
    enum class Step { FadingIn, Podium, Credits };

    void createBG();
    void setEvent();
    static void goMain();

    Step endingStep = Step::FadingIn;
    Shared<Sprite> endingPicture;
    Shared<Sprite> creditsSprite;
    Shared<Button> okItem;
};

} // namespace kickvolt
