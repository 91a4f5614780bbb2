// The clock, and what happens when it has run out: half time, extra time, the end.

#include "match/GameScene.h"

#include "match/MatchSounds.h"

namespace kickvolt {

namespace {

constexpr float HalfTimeSeconds = 4.5f;
constexpr float BreakBeforeExtraTimeSeconds = 5;

void takeBreak(GameScene& match, Half next, float seconds) {
    // The half changes at once, because resetPosition works out from it which side stands at which
    // end.
    match.half = next;
    match.matchState = MatchBreak;
    // The figures are reset one second before the kick-off effect: at half time after 4.5 and 5.5
    // seconds, before extra time after 5 and 6.
    match.after(seconds + 1, [&match] { match.KickoffEffect(); });
    match.after(seconds, [&match] { match.resetPosition(); });
    match.DelayScene(GameScene::LongWipe);
    match.after(0.5f, [&match] { match.LoadingAni(); });
    for (Side& side : match.sides) {
        for (Player& player : side.players) player.HealStamina(Player::HealBreak);
    }
    match.stopTicks();
}

/// Two players who are level simply play on.
void endNormalTime(GameScene& match) {
    if (!match.isLevel()) {
        // The visitors' keeper joins in when they win; the home keeper keeps his composure.
        match.decideMatch(match.leader() == TeamAway ? playersPerSide : OutfieldPlayers);
    } else if (!match.isTwoPlayer()) {
        takeBreak(match, Half::First, BreakBeforeExtraTimeSeconds);
        // handOver may have switched control off when the computer took the ball with the end of
        // the half pending.
        match.controlEnabled = true;
        match.ball.kind = ExtraTimeBall;
        match.dressBall();
    }
}

void takePose(Player& player, AniState pose) {
    if (player.aniState == AniStunned) {
        // A stunned player is not interrupted; the pose is left for him as his next state.
        player.nextState = pose;
    } else {
        player.body->stopActions();
        player.setState(pose);
    }
}

} // namespace

// The end of a period comes in two steps. At the limit the clock stops, with a banner at half time
// or when the score is level. Play then continues until halfEndPending is set, and only then does
// the whistle blow.
void GameScene::checkTime() {
    if (matchState == MatchPaused || matchState == MatchGoal || matchState == MatchAfterGoal) return;

    if (clock.clockRunning) {
        clock.advance(simSpeed);
        hud.clockLabel->setText(clock.text());
    }
    const bool halfTime = clock.isAtHalfTime(periods());
    if (!halfTime && !clock.isAtFullTime(periods())) return;

    if (clock.clockRunning) {
        clock.clockRunning = false;
        if (halfTime || isLevel()) HalftimeEffect(halfTime ? HalfTimeBanner : ExtraTimeBanner);
    }
    if (!clock.halfEndPending) return;

    playWhistle();
    // Both flags are reset before the break, so that the next period starts counting and does not
    // end at once.
    clock.clockRunning = true;
    clock.halfEndPending = false;
    restoreSpeed();
    if (halfTime) {
        takeBreak(*this, Half::Second, HalfTimeSeconds);
    } else {
        endNormalTime(*this);
    }
}

void GameScene::decideMatch(int posingPerSide) {
    const PlayerTeam winner = leader();
    Side& losers = sides[opponentOf(winner)];
    matchState = MatchOver;
    for (int index = 0; index < posingPerSide; ++index) {
        takePose(sides[winner].players[index], AniCeremony);
        takePose(losers.players[index], AniLose);
    }
    // When only outfield players pose, the loop does not reach the losing keeper.
    losers.keeper().setState(AniLose);
    after(1, [this] { GamesetEffect(); });
}

} // namespace kickvolt
