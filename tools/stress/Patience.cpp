/*
 * Gets a random player out of matches and screens within fixed limits, so that a dead end becomes
 * an error instead of an endless loop. Returning to the title is leaving one screen after another
 * until it appears.
 */
#include "stress/Patience.h"

#include "driver/Stage.h"
#include "match/GameScene.h"
#include "stress/Sitting.h"

namespace kickvolt {
namespace {

// He chooses at random, so the limits are far beyond what any way out takes.
constexpr int MostTries = 3'000;
constexpr int MostScreens = 300;

// Moves the clock only forwards, to three minutes before the end of the current half, and leaves
// it alone when it is already closer.
void cutPeriodShort(MatchClock& clock) {
    constexpr float Kept = 3 * MatchClock::Minute;
    const float periodEnd = clock.matchClock <= MatchClock::HalfTime ? MatchClock::HalfTime : MatchClock::FullTime;
    if (clock.matchClock < periodEnd - Kept) clock.matchClock = periodEnd - Kept;
}

void trySomething(Driver& driver) {
    const std::vector<ButtonOnScreen> buttons = buttonsOnScreen();
    switch (driver.roll(5)) {
    case 0: return driver.back();
    case 1: return driver.wait(FramesPerSecond / 2);
    case 2: return driver.tap({canvasSize().width * (oneIn(driver, 2) ? 0.2f : 0.8f), canvasSize().height / 2});
    default:
        // Two rolls in five come here. Without a button on the screen, the try passes with no
        // input.
        if (!buttons.empty()) driver.tap(anyOf(driver, buttons).centre);
    }
}

} // namespace

void playInAHurry(Driver& driver, long frames) {
    GameScene& match = runningMatch();
    const long start = driver.frames();
    while (!showsResult(match) && driver.frames() - start < frames) {
        cutPeriodShort(match.clock);
        playOn(driver);
    }
    // Running out of a smaller budget is no failure: the match is then simply left unfinished for
    // the caller.
    require(driver.frames() - start < AutoplayFrameLimit, "the match does not end: " + describeMatch(driver));
}

void leaveScreen(Driver& driver) {
    // Held weakly, so that this does not keep the screen alive and `expired` can tell whether
    // something else does.
    const Weak<Scene> screen = director().scene();
    for (int tries = 0; screen.lock() == director().scene(); ++tries) {
        require(tries < MostTries, "the screen cannot be left");
        trySomething(driver);
        director().cancelQuit();
    }
    require(screen.expired(), "the screen before is still held");
    require(!director().isPaused(), "the pause of the screen before is still on");
}

void returnToTitle(Driver& driver) {
    for (int screens = 0; screenName() != "TitleScene"; ++screens) {
        require(screens < MostScreens, "no way leads to the title");
        leaveScreen(driver);
    }
}

} // namespace kickvolt
