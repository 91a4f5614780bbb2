// The ball meets a player: it is punched, deflected or taken.

#include "match/GameScene.h"

#include "match/MatchSounds.h"
#include "match/rules/Contacts.h"

namespace kickvolt {

namespace {

constexpr float DrawInSeconds = 0.2f;
constexpr float ComputerThinkingSeconds = 1;

/// Tired chasers can fell each other short of the ball for many minutes.
constexpr float LongestFlightSeconds = 60;

Contact contactWith(const Player& player, const GameScene& match) {
    // Players who are idle, stunned or celebrating cannot touch the ball. This is also why
    // checkBall stops the runners only after both sides have had their turn.
    if (player.aniState != AniRun) return Contact::None;

    const bool atBody = player.checkBox.intersects(match.ball.rect);
    if (player.type == GK) {
        return keeperContact(atBody, player.keeperBox.intersects(match.ball.rect), match.ballPlace().lift());
    }
    return atBody ? outfieldContact(match.ballPlace().lift(), match.flight.isRisingFromKick()) : Contact::None;
}

void bounceOff(GameScene& match, Player& victim, const Player& shooter, bool thrownLeft) {
    match.flight.rebound();
    // The landing point has to follow the rebound, since the players steer by it on the next tick.
    match.flight.predictLanding(match.ballGround());
    victim.setHitFrame(shooter.power, shooter.tier);
    victim.knockDirection = thrownLeft;
    match.showHit(victim, match.ballGround().x);
    match.fell(victim);
}

/// The last touch stays with the side that shot.
void punch(GameScene& match, Player& keeper) {
    const Player& shooter = match.sides[opponentOf(keeper.team)].players[match.kickerIndex];
    // The keeper is thrown towards his own goal: left if he guards the left end. makeKicker is not
    // called here, which is what leaves the last touch unchanged.
    bounceOff(match, keeper, shooter, endOf(keeper.team, match.half) == End::Left);
    match.restoreSpeed();
    playBoo();
}

void deflect(GameScene& match, Player& player) {
    // A player facing right is thrown left, so he falls backwards. The hit takes its strength from
    // the old kicker, so makeKicker has to come afterwards.
    bounceOff(match, player, match.kicker(), player.recieve != FacingLeft);
    match.makeKicker(player);
}

void drawBallTo(GameScene& match, Player& taker) {
    const Vec2 spot = besideFeet(taker.position(), taker.recieve, match.ball.shadow->size().height);
    taker.turnTo(taker.recieve);
    if (match.isHuman(taker.team)) match.aim.aimSide = taker.recieve;

    match.stopBallActions();
    match.ball.shadow->run(act::moveTo(DrawInSeconds, spot));
    // The sprite ends one radius above its shadow, so the ball seems to rest on the ground. Both
    // moves take the same time and stay together.
    match.ball.sprite->run(act::moveTo(DrawInSeconds, spot + Vec2{0, match.ballPlace().radius}));
}

void flashTurnBanner(Sprite& banner) {
    setLit(banner, true);
    banner.run(act::sequence({act::delay(0.7f), act::fadeOut(0.5f)}));
}

// Gives the ball to the taker and stops play in MatchHold. MoveTick then runs to its end once more
// and stops the ticks.
void handOver(GameScene& match, Player& taker) {
    const bool caught = taker.type == GK;
    if (caught) taker.GKball();
    // This compares with the previous kicker, so it must run before makeKicker: the crowd cheers a
    // ball that stays with the kicker's side.
    if (!caught && match.kicker().team == taker.team) playCheer();

    match.possessionGained = true;
    match.launchElevation = taker.launchElevation;
    drawBallTo(match, taker);
    match.makeKicker(taker);
    match.matchState = MatchHold;
    match.clock.noteStoppage();

    // If the half is about to end, a computer side gets no turn, as checkTime will blow the
    // whistle first. A human side still gets its turn.
    if (match.clock.halfEndPending && !match.isHuman(taker.team)) {
        match.controlEnabled = false;
    } else {
        match.giveTurn(taker.team, ComputerThinkingSeconds, caught ? "Check2" : "Check1");
    }
    flashTurnBanner(*match.sides[taker.team].turnBanner);
    match.restoreSpeed();
    match.showGauges(true);
    if (caught) playBoo();
}

/// Only a side's first contact counts. A ball that the other side has just taken can be won, but not struck.
void meetBall(GameScene& match, Figures& players) {
    for (Player& player : players) {
        const Contact contact = contactWith(player, match);
        if (contact == Contact::None) continue;

        // Once the first side has trapped the ball the state is MatchHold. The second side can
        // then still trap or catch it in the same tick, and so win it, but its punch or deflection
        // does nothing.
        const bool loose = match.matchState == MatchFlight;
        if (contact == Contact::Catch || contact == Contact::Trap) handOver(match, player);
        if (contact == Contact::Punch && loose) punch(match, player);
        if (contact == Contact::Deflection && loose) deflect(match, player);
        return;
    }
}

Player& nearestOutfieldPlayer(GameScene& match) {
    const auto distanceOf = [&](const Player& player) { return distance(player.position(), match.ballGround()); };
    Player* nearest = &match.home().players.front();
    for (Side& side : match.sides) {
        for (Player& player : side.players) {
            // On a tie the player found first is kept. The search starts from an outfield player,
            // so a keeper is never the result.
            if (player.type != GK && distanceOf(player) < distanceOf(*nearest)) nearest = &player;
        }
    }
    return *nearest;
}

/// The taker may be down, and out of the picture.
void endStalemate(GameScene& match) {
    Player& taker = nearestOutfieldPlayer(match);
    // He has to be on his feet before handOver, which draws the ball to where he stands.
    GameScene::standAt(taker, taker.position());
    handOver(match, taker);
    match.cameraTarget->setPosition(taker.position());
    match.followWithCamera(match.cameraTarget);
}

} // namespace

void GameScene::checkBall() {
    // Nothing is tested in a hold, a break or a pause, nor while the ball is out of play.
    if (matchState != MatchFlight || !ballInPlay) return;

    for (Side& side : sides) meetBall(*this, side.players);
    if (!possessionGained && flight.flightTime >= LongestFlightSeconds) endStalemate(*this);
    if (possessionGained) stopRunners();
}

void GameScene::showGauges(bool shown) {
    for (Side& side : sides) {
        for (Player& player : side.players) player.showGauge(shown);
    }
}

} // namespace kickvolt
