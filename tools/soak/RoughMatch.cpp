/*
 * Plays one match to its result while upsetting it at random. Each turn of the loop drags wildly,
 * does one of the listed whims or lets the autoplay go on, and then checks the match's numbers and
 * the frames used. A broken check throws, so a report comes back only from a match that ended with
 * a winner. The choices here are drawn from the driver's dice, so one roll more or less changes
 * the rest of the match.
 */
#include "soak/RoughMatch.h"

#include "driver/Arguments.h"
#include "driver/Autoplay.h"
#include "driver/Driver.h"
#include "driver/Monkey.h"
#include "match/GameScene.h"

#include <algorithm>
#include <cmath>

namespace kickvolt {
namespace {

/// Clear of the pause button and of the popup's Quit.
Vec2 anySpot(Driver& driver) {
    // The roll gives 0 to 199, so the spot lies 60 to 259 from the left edge or, half the time, as
    // far from the right one.
    const float x = 60 + static_cast<float>(driver.roll(200));
    return {driver.roll(2) == 0 ? x : canvasSize().width - x, canvasSize().height / 2};
}

void dragWildly(Driver& driver) {
    const Vec2 from = anySpot(driver);
    const Vec2 way = unitVector(static_cast<float>(driver.roll(360)));
    driver.drag(from, from + way * static_cast<float>(30 + driver.roll(100)));
}

/// Fast-forwards a flight, or skips a celebration.
void holdFinger(Driver& driver) {
    driver.press(anySpot(driver));
    driver.wait(driver.roll(90));
    driver.release();
}

// Back arrives while the finger is still down, so the drag's release comes only after the game has
// reacted to it.
void pauseInMidDrag(Driver& driver) {
    const Vec2 from = anySpot(driver);
    driver.press(from);
    driver.move(from + Vec2{50, 20});
    driver.back();
    driver.release();
}

void pressPause(Driver& driver) {
    driver.execute("click ui/b_pause.png");
}

void disturb(Driver& driver) {
    // The repeated entries are weights: a held finger comes up three times in seven, each other
    // whim once in seven.
    constexpr void (*Whims[])(Driver&) = {holdFinger, holdFinger,     holdFinger,    dragWildly,
                                          pressPause, pauseInMidDrag, leaveAndReturn};
    Whims[driver.roll(std::size(Whims))](driver);
}

bool isFinite(Vec2 point) {
    return std::isfinite(point.x) && std::isfinite(point.y);
}

bool isSound(const Player& figure) {
    return isFinite(figure.position()) && std::isfinite(figure.moveSpeed) && std::isfinite(figure.stunTime);
}

bool isSound(const GameScene& match) {
    const Intruders& others = match.intruders;
    for (const Figures* figures : {&match.sides[TeamHome].players, &match.sides[TeamAway].players, &others.drunkards,
                                   &others.cyclists, &others.dogs, &others.wastebaskets}) {
        // The lambda picks the overload for a player, as the overloaded name alone cannot be
        // passed on.
        if (!std::ranges::all_of(*figures, [](const Player& figure) { return isSound(figure); })) return false;
    }
    return isSound(*match.referee) && isFinite(match.ballGround()) && isFinite(match.ball.sprite->position()) &&
           isFinite(match.fieldLayer->position());
}

// The match is described only once the condition has failed, so the checks made on every turn stay
// cheap.
void require(Driver& driver, bool condition, std::string_view complaint) {
    if (!condition) throw CommandError(format("%s: %s", complaint, describeMatch(driver)));
}

} // namespace

MatchReport playRoughly(Driver& driver) {
    constexpr int FramesBetweenWhims = 200;
    constexpr int TurnsBetweenWildKicks = 8;

    GameScene& match = runningMatch();
    const long start = driver.frames();
    MatchReport report;
    while (!showsResult(match)) {
        // The dice are rolled only while the player has control. Then one turn in eight is a wild
        // kick, and a whim comes in one of 200 of the others.
        if (match.controlEnabled && driver.roll(TurnsBetweenWildKicks) == 0) {
            dragWildly(driver);
        } else if (driver.roll(FramesBetweenWhims) == 0) {
            disturb(driver);
        } else {
            playOn(driver);
        }
        if (match.matchState == MatchFlight || match.matchState == MatchHold) {
            report.longestFlight = std::max(report.longestFlight, match.flight.flightTime);
        }
        require(driver, isSound(match), "a number is lost");
        // Counted from this match's own start, since the driver's frames run on from one match to
        // the next.
        require(driver, driver.frames() - start < AutoplayFrameLimit, "no result");
    }
    require(driver, match.home().score != match.away().score, "no winner");

    report.goals = match.home().score + match.away().score;
    report.kicks = match.kicks;
    report.frames = driver.frames() - start;
    report.goldenGoal = match.clock.isGoldenGoal(match.periods());
    return report;
}

} // namespace kickvolt
