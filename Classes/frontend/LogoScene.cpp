/*
 * Shows two opening pictures while the game gets ready. Stored data is set up first, but only on
 * the first run, then the sounds are preloaded and the pictures are put on a timetable. The move
 * to the intro runs on a timer of its own, so changing the length of a fade means adjusting that
 * delay as well.
 */
#include "frontend/LogoScene.h"

#include "engine/Audio.h"
#include "engine/Random.h"
#include "foundation/Campaign.h"
#include "foundation/DataManager.h"
#include "frontend/TeamRecords.h"
#include "widgets/Layout.h"

namespace kickvolt {

namespace {

constexpr std::array PreloadedSounds{
    "sound/bgm1.mp3",    "sound/bgm2.mp3",    "sound/boo1.wav",    "sound/boo2.wav",    "sound/bound.WAV",
    "sound/button1.wav", "sound/button2.wav", "sound/cheer1.wav",  "sound/cheer2.wav",  "sound/crash.wav",
    "sound/end.wav",     "sound/goal.WAV",    "sound/hit.wav",     "sound/kick1.WAV",   "sound/kick2.WAV",
    "sound/scream1.wav", "sound/scream2.wav", "sound/scream3.wav", "sound/whistle.WAV",
};

/// The opening dialogue picks the squad's top scorers to speak.
constexpr int FoundersGoals = 99;

} // namespace

Shared<Scene> LogoScene::createScene() {
    return std::make_shared<LogoScene>();
}

LogoScene::LogoScene() {
    prepareFirstRun();
    LoadSound();
    createLogo();
}

void LogoScene::prepareFirstRun() {
    if (keys::isStart.get()) return;
    // The stored flag keeps later starts from wiping the player's progress.
    keys::isStart.set(true);
    resetData();
}

void LogoScene::resetData() {
    forgetCampaign();
    keys::isFirst.set(false);
    DataManager::setBGM(true);
    DataManager::setFX(true);
    DataManager::setEFF(true);
    setAllColor();
}

void LogoScene::setAllColor() {
    for (int member = 0; member < FoundingMembers; ++member) {
        const int type = randomInt(1, HairCount);
        // Skin is drawn between the hair's picture and its colour, so using randomHair here would
        // change the order of the draws.
        const int skin = randomInt(DarkestSkin, LightestSkin);
        DataManager::setHair(member, {type, randomTint()});
        DataManager::setSkinB(member, static_cast<float>(skin));
        DataManager::setGoalCount(member, FoundersGoals);
    }
}

void LogoScene::LoadSound() {
    for (const char* sound : PreloadedSounds) audio().preload(sound);
}

void LogoScene::createLogo() {
    add(makeSprite("title/logo.png"), midCanvas())->run(act::sequence({act::delay(1), act::fadeOut(1)}));

    const auto present = add(makeSprite("ui/present.png"), midCanvas());
    // Hidden from the start, or it would cover the logo for the two seconds before its fade
    // begins.
    present->setOpacity(Transparent);
    present->run(act::sequence({act::delay(2), act::fadeIn(1)}));

    // The logo is gone at 2 seconds and the second picture is full at 3, which leaves it one
    // second before the change.
    after(4, changeScene);
}

void LogoScene::changeScene() {
    goTo(Screen::Intro, 1);
}

} // namespace kickvolt
