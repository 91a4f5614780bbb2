// Figures run into each other and fall. A figure that has fallen is safe from the tests that follow, so their
// order is part of the rules.

#include "match/GameScene.h"

#include "match/MatchSounds.h"
#include "match/rules/Contacts.h"

namespace kickvolt {

namespace {

/// The referee is not to be argued with.
constexpr float RefereeForce = 3;

bool meet(const Player& one, const Player& other) {
    return one.checkBox.intersects(other.checkBox);
}

// The test is one-sided: the first figure must be running, while the other may be in any state.
// Swapping the arguments changes the result.
bool runsInto(const Player& runner, const Player& other) {
    return runner.aniState == AniRun && meet(runner, other);
}

// Records force, tier and direction but leaves the victim's state alone, which is the task of
// `fell`. A referee of power 2 hits with 3 * 2 = 6.
void takeHit(Player& victim, const Player& source, bool thrownLeft) {
    victim.setHitFrame(source.type == RF ? RefereeForce * source.power : source.power, source.tier);
    victim.knockDirection = thrownLeft;
}

// The victim is thrown away from the source: at x 100 with the source at 140 he goes left, and at
// equal x he goes right. The hit is recorded first because `fell` shows its damage.
void knockDown(GameScene& match, Player& victim, const Player& source) {
    takeHit(victim, source, victim.position().x < source.position().x);
    match.showHit(victim, source.position().x);
    match.fell(victim);
}

void knockBothDown(GameScene& match, Player& first, Player& second) {
    knockDown(match, first, second);
    // Reverses the direction just recorded for the first figure, so the two part even when their x
    // is equal. The flash from `knockDown` serves for both.
    takeHit(second, first, !first.knockDirection);
    match.fell(second);
}

void crash(GameScene& match, Crash kind, Player& first, Player& second) {
    if (kind == Crash::None || !meet(first, second)) return;

    // A trip fells the first figure alone, while the remaining kinds fell both.
    if (kind == Crash::Trip) {
        knockDown(match, first, second);
    } else {
        knockBothDown(match, first, second);
    }
    if (kind == Crash::Gloat) playCrash();
}

/// The two sides' players of one index.
using Pair = std::array<Player*, 2>;

Pair pairAt(GameScene& match, int index) {
    return {&match.home().players[index], &match.away().players[index]};
}

StatesBySide statesOf(Pair pair) {
    return {pair[TeamHome]->aniState, pair[TeamAway]->aniState};
}

/// The home player shields the away player, even if he cannot be knocked down himself.
Player* runInto(Pair pair, const Player& runner) {
    for (Player* player : pair) {
        if (runsInto(runner, *player)) return player;
    }
    return nullptr;
}

void crashPairs(GameScene& match, Pair first, Pair second) {
    for (const PlayerTeam side : BothSides) {
        // The two pairs are the same when their indexes match, and nobody crashes into himself.
        // Opponents of one index are still tested below.
        if (first[side] == second[side]) continue;
        crash(match, teamMateCrash(first[side]->aniState, second[side]->aniState), *first[side], *second[side]);
    }
    // `side` names the side whose player comes from the first pair; his opponent comes from the
    // second. The states are read after the team mates' crashes, so a fall there already counts.
    const auto [kind, side] = opponentCrash(statesOf(first), statesOf(second));
    crash(match, kind, *first[side], *second[opponentOf(side)]);
}

/// Gives true if he falls.
bool barge(GameScene& match, Player& player, const Player& bystander) {
    if (player.aniState != AniRun) return false;
    knockDown(match, player, bystander);
    playLaugh();
    return true;
}

/// Gives true if he falls, and the obstacle with him.
bool stumble(GameScene& match, Player& player, Player& obstacle) {
    if (!tripsOverObstacles(player.aniState)) return false;
    knockBothDown(match, player, obstacle);
    playLaugh();
    return true;
}

void crashPlayers(GameScene& match) {
    for (int first = 0; first < playersPerSide; ++first) {
        const Pair pair = pairAt(match, first);
        // A pair that the referee runs into is passed over as `first`, but can still be met as
        // `second`. If the touched player falls, the players' tests end for this tick.
        if (Player* player = runInto(pair, *match.referee)) {
            if (barge(match, *player, *match.referee)) return;
            continue;
        }
        for (int second = 0; second < playersPerSide; ++second) crashPairs(match, pair, pairAt(match, second));
    }
}

/// An intruder fells one player in a tick at most.
void crashIntruder(GameScene& match, Player& intruder) {
    for (int index = 0; index < playersPerSide; ++index) {
        Player* player = runInto(pairAt(match, index), intruder);
        if (!player) continue;
        // A touched player who stays up does not end the search, and the next index is tried. A
        // dog goes down with the player, while a drunkard or a cyclist stays up.
        if (intruder.type == Dog ? stumble(match, *player, intruder) : barge(match, *player, intruder)) return;
    }
}

/// A dog is only in danger while it runs, a wastebasket always.
void runOver(GameScene& match, Player& obstacle) {
    const auto tryRunner = [&](const Player& runner) {
        // Worked out anew for each runner, since a dog felled by one is no longer running when the
        // next is tested.
        const bool exposed = obstacle.type == Wastebasket || obstacle.aniState == AniRun;
        if (exposed && runsInto(runner, obstacle)) knockDown(match, obstacle, runner);
    };
    tryRunner(*match.referee);
    for (const Player& cyclist : match.intruders.cyclists) tryRunner(cyclist);
    for (const Player& drunkard : match.intruders.drunkards) tryRunner(drunkard);
    if (obstacle.type == Dog) return;
    for (const Player& dog : match.intruders.dogs) tryRunner(dog);
}

void crashWastebasket(GameScene& match, Player& basket) {
    runOver(match, basket);
    for (Side& side : match.sides) {
        for (Player& player : side.players) {
            // The `break` leaves the inner loop alone, so one player of each side can stumble over
            // the same basket in a tick.
            if (meet(player, basket) && stumble(match, player, basket)) break;
        }
    }
}

} // namespace

// Players crash among themselves first, so one who falls there is no longer running when the
// intruders are tested. Each dog is tested as a victim before it may trip a player, because
// `runInto` needs it to be running still.
void GameScene::checkCrash() {
    if (matchState == MatchOver) return;

    crashPlayers(*this);
    for (Player& dog : intruders.dogs) {
        runOver(*this, dog);
        crashIntruder(*this, dog);
    }
    for (Player& drunkard : intruders.drunkards) crashIntruder(*this, drunkard);
    for (Player& cyclist : intruders.cyclists) crashIntruder(*this, cyclist);
    for (Player& basket : intruders.wastebaskets) crashWastebasket(*this, basket);
}

// Puts the flash midway between the figures, at the top of the victim: x 100 and 140 give 120.
void GameScene::showHit(const Player& victim, float sourceX) {
    const Vec2 foot = victim.position();
    HitEffect({(foot.x + sourceX) / 2, foot.y + victim.body->size().height}, victim.body->z());
}

void GameScene::fell(Player& victim) {
    if (victim.isFootballer()) HitEffect2(victim);
    victim.setState(AniKnockBack);
}

} // namespace kickvolt
