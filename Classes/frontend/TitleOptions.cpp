/*
 * Builds the options popup and runs the title's button for rewarded videos. The toggles flip
 * settings kept by DataManager, and the save and load buttons hand over to GameSharing. Whether
 * the video button shows depends on a cooldown in keys::ADTime and on an answer that reaches
 * adCanShow some time after it was asked for; CheckAD combines the two.
 */
#include "engine/Host.h"
#include "foundation/DataManager.h"
#include "foundation/GameSharing.h"
#include "foundation/Sounds.h"
#include "frontend/TitleScene.h"
#include "widgets/Popup.h"

#include <cmath>

namespace kickvolt {

namespace {

constexpr double SecondsBetweenVideos = 1200;

/// While it is held down it already shows what it will become.
Shared<Button> settingToggle(std::string_view stem, bool isOn, Vec2 corner, Callback flip) {
    const std::string on = format("%s_on.png", stem);
    const std::string off = format("%s_off.png", stem);
    const auto toggle = std::make_shared<Toggle>(std::vector<ButtonFace>{{on, off}, {off, on}}, std::move(flip));
    // The callbacks flip the stored setting and never look at the toggle, so both have to start
    // out equal or the picture would show the opposite.
    toggle->setIndex(isOn ? 0 : 1);
    return placed(toggle, onPanel(corner));
}

} // namespace

void TitleScene::doOption() {
    if (popupState != TitlePopupState::None) return;
    playButtonSound();
    openPopup(TitlePopupState::Options);

    addDimmer(*optionLayer);
    const auto table = optionLayer->add(localSprite("ui/options_table.png"), midCanvas());
    table->add(makeMenu({
        settingToggle("ui/b_fx", DataManager::getFX(), {20, 88}, doFx),
        settingToggle("ui/b_bgm", DataManager::getBGM(), {120, 88}, doBGM),
        settingToggle("ui/b_sfx", DataManager::getEFF(), {220, 88}, doEFF),
        plainButton("ui/b_save", onPanel({74, 16}), doCloudSave),
        plainButton("ui/b_load", onPanel({198, 16}), doCloudLoad),
        plainButton("ui/b_x", onPanel({336, 164}), [this] { doClose(); }),
    }));
}

void TitleScene::doFx() {
    DataManager::setFX(!DataManager::getFX());
    // Played after the flip, so the new setting already applies to this sound.
    playButtonSound();
}

void TitleScene::doBGM() {
    DataManager::setBGM(!DataManager::getBGM());
    // Reads the value just stored, so the music starts or stops at once and not at the next
    // screen.
    if (DataManager::getBGM()) {
        playMusic(MenuMusic);
    } else {
        stopMusic();
    }
}

void TitleScene::doEFF() {
    DataManager::setEFF(!DataManager::getEFF());
}

void TitleScene::doCloudSave() {
    playButtonSound();
    GameSharing::CloudSave();
}

void TitleScene::doCloudLoad() {
    playButtonSound();
    GameSharing::CloudLoad();
}

void TitleScene::createAdButton() {
    ad.button = plainButton("free/fb_ad", onCanvas({32, canvasTop() - 164}), [this] { ShowUnityAd(); });
    ad.menu = menuLayer->add(makeMenu({ad.button}), 2);
    ad.badge = menuLayer->add(makeSprite("free/ad_reward.png"), onCanvas({180, canvasTop() - 130}, 2));
    ad.badge->run(bobbing({10, 0}));
    // Needs the button and the badge to exist, and gives both their first visibility.
    CheckAD();
}

void TitleScene::CheckAD() {
    // ADTime holds the moment when the wait ends. If that is 6200, then 6199 leaves a difference
    // of 1 and still waits, while 6200 leaves 0 and passes.
    const bool cooledDown = keys::ADTime.get() - std::floor(wallClock()) < 1;
    // Nothing is asked during the wait. A yes left over in adCanShow does not bring the button
    // back early, because the offer also needs cooledDown.
    if (cooledDown) CanShowAd();
    // Answers come later, so this is the answer to an earlier question.
    const bool offered = cooledDown && DataManager::get_instance().adCanShow;
    ad.button->setVisible(offered);
    ad.badge->setVisible(offered);
}

void TitleScene::CanShowAd() {
    GameSharing::CheckRewardedVideo();
}

void TitleScene::ShowUnityAd() {
    // The wait is stored before the video starts, so it counts even if the video is not watched to
    // its end. CheckAD then hides the button at once, which prevents a second tap.
    keys::ADTime.set(static_cast<float>(std::floor(wallClock()) + SecondsBetweenVideos));
    CheckAD();
    GameSharing::StartRewardedVideo();
}

} // namespace kickvolt
