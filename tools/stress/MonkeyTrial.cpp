#include "desktop/Folders.h"
#include "driver/Monkey.h"
#include "match/GameScene.h"
#include "stress/Patience.h"
#include "stress/Progress.h"
#include "stress/Sitting.h"
#include "stress/Trials.h"

namespace kickvolt {
namespace {

constexpr int Inputs = 2'000;
constexpr int InputsBetweenExits = 60;
constexpr int InputsBetweenPictures = 10;

/// The monkey soon finds the pause popup's way out. To meet a match's later moments, and the screens beyond a win,
/// he has to be handed them.
void helpInMatch(Driver& driver, Tally& tally) {
    constexpr int LongestShortMatch = 3'000;
    if (!oneIn(driver, 4)) runningMatch().home().score += 2;
    playInAHurry(driver, oneIn(driver, 2) ? AutoplayFrameLimit : driver.roll(LongestShortMatch));
    if (showsResult(runningMatch())) ++tally["matches played to their result"];
}

void playOneInput(Driver& driver, Tally& tally) {
    const std::string screen = screenName();
    actAtRandom(driver);
    ++tally["inputs"];
    ++tally["inputs on " + screen];
    if (oneIn(driver, InputsBetweenPictures)) inspectPicture();
    if (screenName() != screen) ++tally["ways found from " + screen + " to " + screenName()];
}

/// No button of the title leads back into a launcher's mode, so he would spend most of every run there.
void relaunch(Sitting& sitting) {
    if (oneIn(sitting.driver, 3)) storeProgress(sitting.driver);
    sitting.game.launch();
}

void welcome(Sitting& sitting, Tally& tally) {
    Driver& driver = sitting.driver;
    if (screenName() == "GameScene" && oneIn(driver, 2)) helpInMatch(driver, tally);
    if (screenName() == "TitleScene" && sitting.game.mode && !oneIn(driver, 8)) relaunch(sitting);
}

} // namespace

void monkeyTrial(std::uint32_t seed, Tally& tally) {
    const TemporaryFolder saves;
    Sitting sitting(optionsOf(seed, saves.path()));
    Driver& driver = sitting.driver;
    if (!oneIn(driver, 6)) storeProgress(driver);
    sitting.game.launch();

    for (int done = 0; done < Inputs; ++done) {
        const std::string screen = screenName();
        playOneInput(driver, tally);
        if (oneIn(driver, InputsBetweenExits)) {
            ++tally["exits checked on " + screenName()];
            leaveScreen(driver);
        }
        if (screenName() != screen) welcome(sitting, tally);
    }
    returnToTitle(driver);
    inspectPicture();
}

} // namespace kickvolt
