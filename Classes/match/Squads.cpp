// Brings the figures onto the pitch.

#include "engine/Random.h"
#include "foundation/GameData.h"
#include "match/GameScene.h"
#include "match/rules/Wander.h"

#include <algorithm>

namespace kickvolt {
namespace {

// Indexed by team, home first. There is no entry for TeamNeutral, so only squad members may be
// looked up.
constexpr Color RoleColors[] = {{76, 106, 255}, {255, 76, 76}};

// In pitch units. A dog comes on from beyond the upper touchline.
constexpr Rect DogStarts{250, 860, 500, 0};
// Gives x from 200 to 1400 and y from 200 to 700, ends included.
constexpr Rect LitterArea{200, 200, 1200, 500};

/// No two members of a team have quite the same skin.
Color variedSkin(float skinNumber) {
    // Each channel gets its own draw of up to 10 either way, so the hue shifts a little as well as
    // the brightness.
    constexpr float MostChange = 10;
    const auto vary = [](float channel) { return channel + randomReal(-MostChange, MostChange); };
    const float red = vary(GameData::setR(skinNumber));
    const float green = vary(GameData::setG(skinNumber));
    return Color::of(red, green, vary(skinNumber));
}

// Looks at the outfield slots alone, which leaves out the keeper at the end. On a tie the lower
// slot wins. The squad must be on the pitch already, since positions are compared.
int nearestToCentre(const Figures& players) {
    const auto away = [](const Player& player) { return distance(player.position(), World.centre()); };
    return std::ranges::min_element(players.begin(), players.begin() + OutfieldPlayers, {}, away)->index;
}

// The index is the size before the insertion, so each kind counts from 0. The reference stays good
// while more are added, as a deque does not move its elements when it grows at the end.
Player& addIntruder(Figures& kind, PlayerType type) {
    return kind.emplace_back(type, static_cast<int>(kind.size()), TeamNeutral);
}

} // namespace

// The squads come first, because the dogs pick a target among them and the first kicker is one of
// them. The tick is scheduled last, when all the figures exist.
void GameScene::createPlayer() {
    for (const PlayerTeam team : BothSides) createSquad(team);
    referee.emplace(RF, playersPerSide, TeamNeutral).addTo(*fieldLayer, ballGround() + RefereeOffset);
    createIntruders();
    placeFirstKicker();
    scatterWastebaskets();
    dyeSquads();

    matchState = MatchHold;
    setminiMap();
    schedule(&GameScene::AniTick);
}

void GameScene::createSquad(PlayerTeam team) {
    Side& side = sides[team];
    const TeamSheet& sheet = side.sheet;
    const End end = endOf(team, half);
    for (int index = 0; index < playersPerSide; ++index) {
        Player& player = side.players.emplace_back(roleOf(sheet.formation, index), index, team, sheet.kit.stripedShirt,
                                                   sheet.kit.stripedPants);
        player.addTo(*fieldLayer, baseSpot(player));
        player.turnTo(facingFrom(end));
        player.ballKind = ball.kind;
    }
    // Has to wait for the end of the loop, when the whole squad has its places.
    side.kickoffIndex = nearestToCentre(side.players);
}

void GameScene::createIntruders() {
    const auto addWanderers = [this](Figures& kind, PlayerType type, int count) {
        for (int made = 0; made < count; ++made) {
            Player& wanderer = addIntruder(kind, type);
            // startCrossing picks the place. addTo then gets that same place, which brings the
            // shadow and the hit box there and puts the figure in the layer.
            startCrossing(wanderer);
            wanderer.addTo(*fieldLayer, wanderer.position());
        }
    };
    addWanderers(intruders.drunkards, Drunkard, intruders.counts.drunkards);
    addWanderers(intruders.cyclists, Cycle, intruders.counts.cyclists);

    for (int made = 0; made < intruders.counts.dogs; ++made) {
        Player& dog = addIntruder(intruders.dogs, Dog);
        dog.addTo(*fieldLayer, toWorld(randomInt(DogStarts.x, DogStarts.right()), DogStarts.y));
        dog.moveSpeed *= drawPace();
        // One number covers both sides: 0 is the home team's first slot and OutfieldPlayers is the
        // away team's first. Keepers are never drawn. There is one target for all dogs, so with
        // several of them the last draw stands.
        const int quarry = randomInt(0, 2 * OutfieldPlayers - 1);
        intruders.dogTarget = &sides[quarry / OutfieldPlayers].players[quarry % OutfieldPlayers];
    }
}

// Only a two-player match tosses for the kickoff; otherwise turnOwner keeps the value it had.
void GameScene::placeFirstKicker() {
    if (isTwoPlayer() && randomInt(1, 2) == 2) turnOwner = TeamAway;
    makeKicker(sides[turnOwner].players[sides[turnOwner].kickoffIndex]);

    // The offset runs against the way the kicker faces: one who faces right has the sign +1 and
    // stands FootReach to the left of the ball.
    const Vec2 behindBall{-signOf(facingFrom(lastTouchEnd)) * FootReach, -ballPlace().radius};
    kicker().moveTo(ballGround() + behindBall);
    launchElevation = kicker().launchElevation;
}

void GameScene::scatterWastebaskets() {
    for (int made = 0; made < intruders.counts.wastebaskets; ++made) {
        const float x = randomInt(LitterArea.x, LitterArea.right());
        const float y = randomInt(LitterArea.y, LitterArea.top());
        addIntruder(intruders.wastebaskets, Wastebasket).addTo(*fieldLayer, toWorld(x, y));
    }
}

void GameScene::dyeSquads() {
    for (int index = 0; index < playersPerSide; ++index) {
        for (Side& side : sides) {
            Player& player = side.players[index];
            // A sheet without a skin leaves the tint that the figure was given when it was built.
            if (side.sheet.skin) player.body->setTint(variedSkin(*side.sheet.skin));
            player.dyeKit(side.sheet.kit.shirt, side.sheet.kit.pants);
            player.roleLabel->setTint(RoleColors[player.team]);
            // Placing a keeper gave him the tall trunk box, 16 pixels high. This call puts the
            // ordinary one of 12 back.
            player.setCheckBox(player.position());
        }
    }
}

} // namespace kickvolt
