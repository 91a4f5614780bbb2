// Setting up throw-ins, goal kicks, corners and kick-offs. Figures are put in place, behind a wipe.

#include "match/GameScene.h"

#include "engine/Log.h"
#include "engine/Random.h"
#include "foundation/GameData.h"
#include "match/rules/Boundaries.h"

namespace kickvolt {

namespace {

constexpr float ComputerThinkingSeconds = 2;

PlayerTeam restartingSide(const GameScene& match) {
    // The restart goes to the side at the other end: if the side at the left end touched the ball
    // last, the side at the right end takes it.
    return sideAt(opposite(match.lastTouchEnd), match.half);
}

int farthestOutfieldIndex(const Figures& players, Vec2 point) {
    int farthest = 0;
    // Index 0 is the first candidate, and a tie keeps the lower index. The keeper lies outside
    // this range.
    for (int index = 1; index < OutfieldPlayers; ++index) {
        if (distance(players[index].position(), point) > distance(players[farthest].position(), point))
            farthest = index;
    }
    return farthest;
}

// kickerIndex must already name the taker, as it is looked up in the restarting side.
Player& callTaker(GameScene& match, MatchState restart) {
    Player& taker = match.sides[restartingSide(match)].players[match.kickerIndex];
    GameScene::standAt(taker, restartSpot(restart, {match.restartKind, match.outPoint}));
    return taker;
}

/// The ball must be in place, because the referee stands by it.
void lineUpFor(GameScene& match, const Player& taker) {
    // The taker is left out, or he would be sent to his base spot and lose the pose and place he
    // was just given.
    const auto excluded = [&](PlayerTeam side) { return side == taker.team ? taker.index : GameScene::Nobody; };
    match.setDefaultPosition(excluded(TeamHome), excluded(TeamAway));
    match.makeKicker(taker);
}

void setUpAtGoalLine(GameScene& match, MatchState restart) {
    const Facing inward = facingFrom(endOf(match.restartKind));
    Player& taker = callTaker(match, restart);
    // standAt has just sorted the taker by depth, so his z is current and the ball is drawn right
    // behind him.
    match.ball.sprite->setZ(taker.body->z() - 1);
    taker.turnTo(inward);
    match.placeBallBeside(taker, inward);
    lineUpFor(match, taker);
}

/// Runs before a kick-off too, which is struck at the elevation of the player chosen here.
void setUpRestart(GameScene& match) {
    const PlayerTeam side = restartingSide(match);
    const Figures& players = match.sides[side].players;
    const bool awayInFirstHalf = side == TeamAway && match.half == Half::First;
    match.kickerIndex = farthestOutfieldIndex(players, awayInFirstHalf ? match.flight.landingPoint : match.outPoint);
    match.launchElevation = players[match.kickerIndex].launchElevation;
    // A kick-off ends here. The player chosen above gives it the elevation, but setUpKickoff picks
    // its own taker.
    if (!isRestart(match.matchState)) return;

    if (match.matchState == MatchThrowIn) match.setDrawingPosition();
    if (match.matchState == MatchGoalKick) match.setGKPosition();
    if (match.matchState == MatchCornerKick) match.setCKPosition();
    if (awayInFirstHalf) match.launchElevation = match.kicker().launchElevation;
    match.giveTurn(side, ComputerThinkingSeconds, awayInFirstHalf ? "Check4" : "Check3");
}

void setUpKickoff(GameScene& match, End end, std::string_view trace) {
    Side& side = match.sides[sideAt(end, match.half)];
    Player& taker = side.players[side.kickoffIndex];
    const Facing forward = facingFrom(end);
    const float radius = match.ballPlace().radius;

    // The ball goes down first, because the taker's spot is measured from it.
    match.placeBall(World.centre() - Vec2{0, radius});
    // The taker stands FootReach behind the ball, seen in the direction of his kick, so it lies at
    // his feet once he turns.
    GameScene::standAt(taker, match.ballGround() - Vec2{signOf(forward) * FootReach, radius});
    taker.turnTo(forward);
    lineUpFor(match, taker);
    match.giveTurn(taker.team, ComputerThinkingSeconds, trace);
}

/// The computer kicks off straight out of the celebration's state.
void kickOffAfterGoal(GameScene& match) {
    const bool firstHalf = match.half == Half::First;
    match.after(1, [&match] { match.KickoffEffect(); });
    if (!isGoal(match.restartKind)) {
        logDebug(firstHalf ? "resetposition : ballstate error" : "resetposition : ballstate error2");
        return;
    }
    // restartKind tells in which goal the ball went in, so the side that guards that end, the one
    // that conceded, kicks off.
    setUpKickoff(match, endOf(match.restartKind), firstHalf ? "Check5" : "Check6");
    if (match.controlEnabled) match.matchState = MatchHold;
}

void kickOffAfterBreak(GameScene& match) {
    match.closeBreakScreen();
    match.showScore();
    // The kick-off after a break goes to the side at the left end. takeBreak has already changed
    // the half, and that decides which side this is.
    setUpKickoff(match, End::Left, {});
    match.matchState = MatchHold;
}

float drawPitchUnit(float from, float to) {
    // The draw is made in whole units before scaling, and the casts drop fractions: with a
    // pixelScale of 2, a bound of 101 becomes 50.
    return toWorld(
        static_cast<float>(randomInt(static_cast<int>(from / pixelScale), static_cast<int>(to / pixelScale))));
}

void hide(Player& figure) {
    setLit(*figure.body, false);
    setLit(*figure.shadow, false);
}

} // namespace

// Rebuilds the scene for the next restart or kick-off, chosen by matchState. The ticks stop first,
// so nothing moves while figures are being placed.
void GameScene::resetPosition() {
    stopTicks();
    restoreSpeed();
    retireBall();

    setUpRestart(*this);
    // Both kick-off paths may leave MatchHold behind, so the second check does not fire after the
    // first.
    if (matchState == MatchAfterGoal) kickOffAfterGoal(*this);
    if (matchState == MatchBreak) kickOffAfterBreak(*this);

    const BallPlace place = ballPlace();
    // The camera aims halfway between the drawn ball and its spot on the ground: with y at 30 and
    // 20 it looks at 25.
    cameraTarget->setPosition({place.drawn.x, (place.drawn.y + place.ground.y) / 2});
    followWithCamera(cameraTarget);
    setminiMap();
    clock.noteStoppage();
}

void GameScene::setDrawingPosition() {
    Player& thrower = callTaker(*this, MatchThrowIn);
    // callTaker has left him idle, so the throwing pose comes after it. lineUpFor then skips him,
    // and the pose survives.
    thrower.setState(AniDrawingHold);
    holdBallOverhead(thrower, thrower.recieve == FacingLeft ? FacingRight : FacingLeft);
    lineUpFor(*this, thrower);
    // Nothing is to meet him until he next moves.
    thrower.setCheckBox({});
}

void GameScene::setGKPosition() {
    // Replaces the outfield player that setUpRestart chose, and has to come before callTaker reads
    // the index.
    kickerIndex = KeeperIndex;
    setUpAtGoalLine(*this, MatchGoalKick);
}

void GameScene::setCKPosition() {
    // The taker is still the outfield player that setUpRestart chose.
    setUpAtGoalLine(*this, MatchCornerKick);
}

// Sends both sides to their formation spots, except for one index on each side. GameScene::Nobody
// leaves out no one.
void GameScene::setDefaultPosition(int homeExcluded, int awayExcluded) {
    restoreSpeed();
    for (const PlayerTeam side : BothSides) {
        for (Player& player : sides[side].players) {
            if (player.index == (side == TeamHome ? homeExcluded : awayExcluded)) continue;
            player.turnTo(facingFrom(endOf(side, half)));
            standAt(player, baseSpot(player));
        }
    }
    standAt(*referee, ballGround() + RefereeOffset);
    stopBystanders();
    showGauges(true);
}

void GameScene::setWinPosition() {
    restoreSpeed();
    const Rect box = penaltyBox(endOf(TeamAway, half));
    for (int index = 0; index < OutfieldPlayers; ++index) {
        // Scatters the home outfield players over the visitors' penalty box. standAt would not do
        // here, as it stops their actions and makes them idle.
        home().players[index].moveTo({drawPitchUnit(box.x, box.right()), drawPitchUnit(box.y, box.top())});
    }
    hide(*referee);
    for (Figures* kind : {&intruders.drunkards, &intruders.cyclists, &intruders.dogs, &intruders.wastebaskets}) {
        for (Player& intruder : *kind) hide(intruder);
    }
}

void GameScene::standAt(Player& figure, Vec2 foot) {
    // A knock-back that is still under way would carry him off the spot.
    figure.body->stopActions();
    figure.shadow->stopActions();
    // The state is set after the actions are stopped, so the stop cannot cut off anything that the
    // new state starts.
    figure.setState(AniIdle);
    walkTo(figure, foot);
}

Vec2 GameScene::baseSpot(const Player& player) const {
    // The formation spot is placed according to the end that the side holds in this half, so the
    // same table serves both ends.
    return spotAt(endOf(player.team, half), g_FormationData[sides[player.team].sheet.formation][player.index]);
}

} // namespace kickvolt
