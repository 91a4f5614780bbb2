// The ball meets a line: rebounds, outs and goals.

#include "match/GameScene.h"

#include "engine/Log.h"
#include "foundation/DataManager.h"
#include "match/MatchSounds.h"
#include "match/rules/Boundaries.h"

namespace kickvolt {

namespace {

/// Into a wipe, when it covers the whole screen.
constexpr float restartDelay = 0.5f;
constexpr float RunOutSeconds = 1;
/// Before the celebration, and no tap cuts it short.
constexpr float GoalSeconds = 1;
constexpr float CelebrationSeconds = 3;

// The restart is set up half a second into the wipe, when the picture has grown to its largest.
// With a run-out of 1 second the wipe starts at 1 and the positions change at 1.5.
void cutToRestart(GameScene& match, float secondsToWipe) {
    match.after(restartDelay + secondsToWipe, [&match] { match.resetPosition(); });
    match.after(secondsToWipe, [&match] { match.DelayScene(GameScene::ShortWipe); });
}

/// A player who is down takes the pose when he gets up.
void poseOutfield(Side& side, AniState pose) {
    // The keeper is left out, and the callers pose him themselves.
    for (int index = 0; index < OutfieldPlayers; ++index) {
        Player& player = side.players[index];
        if (player.aniState == AniStunned || player.aniState == AniKnockBack) {
            player.nextState = pose;
        } else {
            player.setState(pose);
        }
        player.setShadow(player.position());
    }
}

void concede(Side& side) {
    poseOutfield(side, AniLose);
    Player& keeper = side.keeper();
    keeper.setShadow(keeper.position());
    keeper.setState(AniLose);
    keeper.HealStamina(Player::HealConceded);
}

/// An own goal is credited to the opponent who has the last kicker's index.
void scoreGoal(GameScene& match) {
    // The line that the ball crossed gives the end, and the half tells who defends it.
    // `restartKind` must therefore be set before a goal is scored.
    const PlayerTeam conceding = sideAt(endOf(match.restartKind), match.half);
    Side& scorers = match.sides[opponentOf(conceding)];
    ++scorers.score;
    // Must be set before `GoalEffect`, which reads it to decide on the reward.
    match.homeScored = conceding == TeamAway;
    if (match.homeScored && match.selectType == SelectCampaign) {
        DataManager::setGoalCount(match.kickerIndex, DataManager::getGoalCount(match.kickerIndex) + 1);
    }
    match.intruders.dogTarget = &scorers.players[match.kickerIndex];
    match.showScore();

    poseOutfield(scorers, AniCeremony);
    scorers.keeper().setState(AniIdle);
    concede(match.sides[conceding]);
    match.stopBystanders();
    match.GoalEffect();
}

void rebound(GameScene& match) {
    match.restoreSpeed();
    // While play is suspended the ball is not tested for contacts, so the next ticks do not find
    // the same post again and turn the ball back a second time.
    match.suspendPlay();
    match.flight.rebound();
    playBounce();
}

/// The ball flies on until the restart is set up. After a goal the figures keep moving, too.
void blowWhistle(GameScene& match) {
    playWhistle();
    match.ballInPlay = false;
    match.restoreSpeed();
    // After a goal `DelayState` takes over in 1 second, and `MoveTick` stays on for the
    // celebration. After an out the figures stop at once and the cut to the restart is already
    // timed.
    if (match.matchState == MatchGoal) {
        match.goalDelaySkipped = false;
        match.after(GoalSeconds, [&match] { match.DelayState(); });
    } else {
        match.unschedule(&GameScene::MoveTick);
        match.stopRunners();
        cutToRestart(match, RunOutSeconds);
    }
}

} // namespace

// The goal frame is tested first, so a ball that hits a post rebounds in that tick and is not
// called out or counted as a goal.
void GameScene::checkLines() {
    if (checkSideline()) {
        rebound(*this);
    } else if (checkOutline()) {
        blowWhistle(*this);
    }
}

bool GameScene::checkSideline() const {
    if (matchState != MatchFlight) return false;

    const std::string_view frame = frameHitAt(ballGround(), ballPlace().lift());
    if (!frame.empty()) logDebug(frame);
    return !frame.empty();
}

bool GameScene::checkOutline() {
    if (matchState != MatchFlight) return false;

    const Out out = outAt(ballGround(), ballPlace().lift());
    if (out.kind == OutNone) return false;

    restartKind = out.kind;
    outPoint = out.point;
    // The last touch helps to choose the state, so `lastTouchEnd` must still name the side that
    // played the ball. Kind and point are stored first because `scoreGoal` and the restart need
    // them.
    matchState = stateAfter(out.kind, lastTouchEnd);
    if (matchState == MatchGoal) {
        scoreGoal(*this);
    } else {
        playBoo();
    }
    return true;
}

// A golden goal ends the match here, with no restart. Otherwise the wipe starts 3 seconds from
// now, 4 after the goal, and the positions are reset at 4.5.
void GameScene::DelayState() {
    if (clock.isGoldenGoal(periods())) {
        decideMatch(OutfieldPlayers);
    } else {
        matchState = MatchAfterGoal;
        cutToRestart(*this, CelebrationSeconds);
    }
}

// The picture makes half a turn as it grows and another as it shrinks. A short wipe takes 0.5 +
// 0.5 = 1 second; a long one holds the cover for 4 more and takes 5.
void GameScene::DelayScene(Wipe kind) {
    constexpr float Smallest = 0.5f;
    const auto swing = [](float scale) {
        return act::together({act::scaleTo(restartDelay, scale), act::rotateBy(restartDelay, 180)});
    };
    const bool brief = kind == ShortWipe;

    simSpeed = NormalSpeed;
    uiLayer->add(makeSprite("eff/sceneball.png"), {.at = visibleSize.centre(), .scale = Smallest, .z = 1})
        ->run(act::sequence({swing(brief ? 15 : 22), act::delay(brief ? 0 : 4), swing(Smallest), act::removeSelf()}));
}

} // namespace kickvolt
