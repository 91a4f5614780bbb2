#include "driver/Autoplay.h"

#include "driver/Arguments.h"
#include "driver/Driver.h"
#include "driver/Json.h"
#include "driver/Stage.h"
#include "match/GameScene.h"
#include "match/rules/Drag.h"

#include <algorithm>

namespace kickvolt {
namespace {

/// Long enough for a wipe to clear and for the camera to settle.
constexpr int ReactionFrames = 30;
constexpr int KicksPerAlternative = 5;
/// Two players keep their ball for the golden goal, and weak, tired sides can pass a heavy one about for hours.
/// After this long the second player gives in, and plays towards his own goal.
constexpr float PatienceEnds = 2 * MatchClock::FullTime;

std::string_view nameOf(MatchState state) {
    switch (state) {
    case MatchIdle: return "MatchIdle";
    case MatchHold: return "MatchHold";
    case MatchFlight: return "MatchFlight";
    case MatchThrowIn: return "MatchThrowIn";
    case MatchGoalKick: return "MatchGoalKick";
    case MatchCornerKick: return "MatchCornerKick";
    case MatchAfterGoal: return "MatchAfterGoal";
    case MatchBreak: return "MatchBreak";
    case MatchOver: return "MatchOver";
    case MatchGoal: return "MatchGoal";
    case MatchPaused: return "MatchPaused";
    case MatchTutorial: return "MatchTutorial";
    case MatchAbandon: return "MatchAbandon";
    }
    return {};
}

/// The members of the JSON object, without its braces.
std::string factsOf(GameScene& match) {
    const BallPlace ball = match.ballPlace();
    return format(R"("state":%s,"half":%d,"clock":%s,"home":%d,"away":%d,"control":%s,"ball":%s)",
                  json::text(nameOf(match.matchState)), static_cast<int>(match.half),
                  json::number(match.clock.matchClock), match.home().score, match.away().score,
                  json::boolean(match.controlEnabled),
                  json::array({json::number(ball.ground.x), json::number(ball.ground.y), json::number(ball.lift())}));
}

bool awaitsHuman(const GameScene& match) {
    return match.controlEnabled && isAimingState(match.matchState);
}

/// Clear of the buttons, and on that player's part of the screen.
Vec2 touchSpotOf(PlayerTeam side) {
    return {canvasSize().width * (side == TeamHome ? 0.2f : 0.8f), canvasSize().height / 2};
}

/// The computer's choice, made with the driver's dice.
Vec2 chooseDrag(Driver& driver, GameScene& match) {
    const Player& kicker = match.kicker();
    const Habit habit = driver.roll(KicksPerAlternative) == 0 ? Habit::Alternative : Habit::Usual;
    const End defended = match.lastTouchEnd;
    // Only in open play, since a restart taken the wrong way is refused.
    const bool givesIn =
        match.matchState == MatchHold && kicker.team == TeamAway && match.clock.matchClock > PatienceEnds;
    const Vec2 target = givesIn ? goalMouth(defended).centre()
                                : kickTarget(match.lineUp(kicker.team), kicker.index, opposite(defended), habit);

    float direction = headingTo(kicker.position(), target);
    if (const std::optional<Arc> arc = restartArc(match.matchState, match.restartKind)) {
        direction = arc->from + static_cast<float>(1 + driver.roll(static_cast<int>(arc->to - arc->from) - 1));
    }
    const float power = givesIn ? FullPower : std::max(LeastPower, match.setAIPow(kicker.position().x - target.x));
    return -unitVector(direction) * power * DragPerPower;
}

void takeKick(Driver& driver, GameScene& match) {
    driver.wait(ReactionFrames);
    if (!awaitsHuman(match)) return;
    const Vec2 from = touchSpotOf(match.turnOwner);
    driver.drag(from, from + chooseDrag(driver, match));
}

} // namespace

GameScene& runningMatch() {
    auto* match = dynamic_cast<GameScene*>(director().scene().get());
    if (!match) throw CommandError("no match is running");
    return *match;
}

bool showsResult(const GameScene& match) {
    // The pause button is gone by then, and the panel's is the only other.
    return match.matchState == MatchOver && !match.hud.pauseButton->isOnStage() && !buttonsOnScreen().empty();
}

void playOn(Driver& driver) {
    GameScene& match = runningMatch();
    if (!driver.game.isInForeground()) {
        driver.foreground();
    } else if (match.matchState == MatchAbandon) {
        driver.execute("click ui/pb_cancel.png");
    } else if (match.matchState == MatchPaused || director().modal()) {
        driver.back();
    } else if (match.matchState == MatchTutorial || match.matchState == MatchIdle) {
        driver.tap(touchSpotOf(match.introStep == IntroStep::AwaitingSecond ? TeamAway : TeamHome));
    } else if (awaitsHuman(match)) {
        takeKick(driver, match);
    } else {
        driver.wait(1);
    }
}

std::string describeMatch(Driver& /*driver*/) {
    return format("{%s}", factsOf(runningMatch()));
}

std::string autoplay(Driver& driver) {
    const long start = driver.frames();
    const int kicksBefore = runningMatch().kicks;
    while (!showsResult(runningMatch())) {
        if (driver.frames() - start >= AutoplayFrameLimit) {
            throw CommandError(format("no result after %d frames: %s", AutoplayFrameLimit, describeMatch(driver)));
        }
        playOn(driver);
    }
    GameScene& match = runningMatch();
    return format(R"({%s,"frames":%d,"kicks":%d})", factsOf(match), driver.frames() - start, match.kicks - kicksBefore);
}

} // namespace kickvolt
