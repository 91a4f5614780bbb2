/*
 * Opens matches from stored settings and checks what stands on the pitch: names and shirts,
 * line-ups, weather and music. Settings go into the keys before a scene is opened, so each new
 * setting needs another opening. The odds of balls and intruders are measured by calling the
 * drawing functions directly, without a scene. The last two tests put a figure into a state by
 * hand and count frames until it changes.
 */
#include "SceneTest.h"
#include "foundation/GameData.h"
#include "foundation/PVPManager.h"
#include "match/Depths.h"

#include <map>
#include <set>

namespace kickvolt {
namespace {

using testing::Contains;
using testing::DoubleNear;
using testing::HasSubstr;
using testing::Not;
using testing::Pointwise;

using MatchSetup = SceneTest;

TEST_F(MatchSetup, EachModeFieldsItsOwnTeams) {
    keys::Team.set("Rovers");
    keys::MyColor(ShirtRow, 2).set(0.5f);
    keys::EnemyType.set(20);
    keys::Type1p.set(7);
    keys::Type2p.set(40);
    PVPManager& records = PVPManager::getInstance();
    // The percent sign shows that the name reaches the label as plain text; used as a format
    // string it would come out changed.
    records.myData.name = "100%s mine";
    records.myData.shirtColor = {1, 2, 3};
    // The label must hold this whole name and still stay under 280 wide, so cutting it short would
    // fail the test.
    records.enemyData.name = "A name that is far too long";
    records.enemyData.shirtColor = {4, 5, 6};

    const auto expectSide = [this](PlayerTeam team, const std::string& name, Color shirt) {
        const Side& side = match().sides[team];
        EXPECT_EQ(side.nameLabel->text(), name);
        EXPECT_LT(side.nameLabel->bounds().width, 280);
        EXPECT_EQ(side.players[4].shirt->tint(), shirt) << name;
    };
    const auto expectRow = [&](PlayerTeam team, int row) {
        expectSide(team, std::string(g_TeamNameData[row].nickname.english), g_ColorData[row].shirtColor);
    };
    open(SelectCampaign);
    expectSide(TeamHome, "Rovers", {0, 0, 127});
    expectRow(TeamAway, 20);
    for (const MatchMode mode : {Select1PVs2P, Select1PVsCPU}) {
        open(mode);
        expectRow(TeamHome, 7);
        expectRow(TeamAway, 40);
    }
    open(SelectPVP);
    expectSide(TeamHome, records.myData.name, {1, 2, 3});
    expectSide(TeamAway, records.enemyData.name, {4, 5, 6});
}

/// Such as a later version might store: a match that writes nothing of the campaign, between sides of base stats.
TEST_F(MatchSetup, AModeThatThisVersionDoesNotKnowOnlyKicksOff) {
    keys::isTuto.set(false);
    // Stored stats of 300 must not count here: power and stamina are expected as 100 times the
    // factor of the role.
    for (const auto& stat : {keys::POW, keys::SPEED, keys::STEMINA}) stat.set(300);
    for (const auto& team : {keys::EnemyType, keys::Type1p, keys::Type2p}) team.set(TeamCount - 1);
    keys::Date.set(4);
    keys::MonthCheck.set(1);
    keys::isLeague.set(true);
    const auto season = [] {
        return std::tuple{keys::Lose.get(), keys::Date.get(), keys::MonthCheck.get(), keys::isLeague.get()};
    };
    const auto before = season();
    const auto showsKickoff = [] {
        const auto banner = spriteOf("eff/kickoff1.png");
        return banner && banner->opacity() > 0;
    };

    for (const int stored : {-1, 4, 99}) {
        SCOPED_TRACE(stored);
        GameScene& game = open(static_cast<MatchMode>(stored));
        wait(70);
        EXPECT_TRUE(showsKickoff());
        wait(200);
        EXPECT_EQ(game.matchState, MatchHold);
        EXPECT_THAT(texts(), Not(Contains("Your team color is blue.")));
        for (const PlayerTeam team : BothSides) {
            for (const Player& player : game.sides[team].players) {
                // Player types count from 1, the table from 0.
                const StatusData& role = g_StatusData[player.type - 1];
                EXPECT_FLOAT_EQ(player.power, 100 * role.powerFactor);
                EXPECT_FLOAT_EQ(player.maxStamina, 100 * role.staminaFactor);
            }
        }
    }
    EXPECT_EQ(season(), before);
    EXPECT_THAT(activityCalls, Not(Contains(HasSubstr("submitScore"))));
}

TEST_F(MatchSetup, TheSidesLineUpInTheirFormationsFacingEachOther) {
    keys::Formation1p.set(3);
    keys::Formation2p.set(8);
    GameScene& game = open();
    const struct {
        PlayerTeam team;
        int formation;
        std::string roles;
    } sides[]{{TeamHome, 3, "FFMMMMDDDDG"}, {TeamAway, 8, "FFFFFMMDDDG"}};
    for (const auto& [team, formation, expected] : sides) {
        std::string roles;
        for (const Player& player : game.sides[team].players) {
            roles += player.roleLabel->text().front();
            // The kicker waits at the centre spot.
            if (&player == &game.kicker()) continue;
            const Vec2 spot = g_FormationData[formation][player.index];
            // The table is laid out for the side on the left. The visitors get it mirrored over a
            // width of 1620, and 4 turns pitch units into world ones: x 130 becomes 520 for home
            // and (1620 - 130) * 4 = 5960 for the visitors.
            EXPECT_EQ(player.position(), (Vec2{4 * (team == TeamHome ? spot.x : 1620 - spot.x), 4 * spot.y}));
            EXPECT_EQ(player.isFlipped(), team == TeamHome);
        }
        EXPECT_EQ(roles, expected);
    }
    // The centre is at 3240, half of 1620 * 4. The kicker stands 42 to the left of it, behind the
    // ball for a side that plays to the right.
    EXPECT_EQ(game.kicker().position(), (Vec2{3240 - 42, 1890 - 48}));
    EXPECT_TRUE(game.kicker().isFlipped());

    const Size map = game.hud.miniMap->size();
    EXPECT_FLOAT_EQ(game.hud.miniBall->position().x, map.width / 2);
    EXPECT_GT(game.away().miniMarkers.back()->position().x, map.width * 0.8f);
}

// Measures frequencies over 20,000 draws per league. For a chance of .3 the standard error is
// sqrt(.3 * .7 / 20000), about .003, so a tolerance of .02 leaves room for luck while a table
// entry that is off by .1 stands out.
TEST_F(MatchSetup, BallsAndIntrudersComeAsOftenAsTheirLeagueSays) {
    struct Case {
        std::optional<int> league;
        std::vector<double> balls;     ///< The chance of kinds 1 to 4.
        std::vector<double> intruders; ///< Mean pairs of drunkards, cyclists, dogs and wastebaskets.
    };
    const Case cases[] = {
        {std::nullopt, {.1, .1, .1, .1}, {.1, .1, .1, .29}},
        {0, {0, 0, 0, 0}, {.5, 0, 0, 0}},
        {1, {.3, 0, 0, 0}, {0, 0, 0, 1.344}},
        {2, {.2, 0, 0, 0}, {.3, 0, 0, .5}},
        {3, {0, 0, .2, 0}, {.5, .3, 0, 0}},
        {4, {0, .1, .1, .05}, {0, 0, 0, .2}},
        {5, {0, 0, 0, .3}, {0, .3, .4, 0}},
        {6, {.2, 0, .2, 0}, {.9, 0, .2, .8}},
        {7, {.1, .1, .1, .1}, {.1, 0, 0, 0}},
        {8, {0, 0, 0, 0}, {.1, .1, .1, .1}},
    };
    constexpr int Draws = 20'000;
    for (const Case& test : cases) {
        std::vector<double> balls(4);
        std::vector<double> pairs(4);
        for (int draw = 0; draw < Draws; ++draw) {
            // Kind 0 is the plain ball and is not tallied; without a league it takes the remaining
            // 60 percent. The index is the kind less 1, and at() throws on a kind above 4.
            if (const int kind = drawBallKind(test.league)) balls.at(kind - 1) += 1.0 / Draws;
            const auto [drunkards, cyclists, dogs, wastebaskets] = drawIntruders(test.league);
            const int counts[] = {drunkards, cyclists, dogs, wastebaskets};
            // Halved because the expectations are in pairs: two drunkards in half of the draws add
            // up to .5.
            for (int kind = 0; kind < 4; ++kind) pairs[kind] += counts[kind] / 2.0 / Draws;
        }
        EXPECT_THAT(balls, Pointwise(DoubleNear(0.02), test.balls)) << test.league.value_or(-1);
        EXPECT_THAT(pairs, Pointwise(DoubleNear(0.02), test.intruders)) << test.league.value_or(-1);
    }
}

TEST_F(MatchSetup, TheWeatherSuitsTheStadiumAndTheSetting) {
    using enum WeatherKind;
    EXPECT_EQ(open().weather.kind, None);

    keys::EFFECT.set(true);
    std::map<bool, std::set<WeatherKind>> seenAtNight;
    // Stadiums above 4 are the night ones. Sixty openings give all four kinds of both groups a
    // chance to turn up, and the exact sets also fail on a kind at the wrong time of day.
    for (int count = 0; count < 60; ++count) {
        const GameScene& game = open();
        EXPECT_EQ(keys::BGType.get(), game.stadium.kind);
        seenAtNight[game.stadium.kind > 4].insert(game.weather.kind);
    }
    EXPECT_EQ(seenAtNight[false], (std::set{Sunshine, Clouds, Rain, Fog}));
    EXPECT_EQ(seenAtNight[true], (std::set{Rain, Fog, Dark, Floodlights}));
}

TEST_F(MatchSetup, TheSecondTuneFollowsTheFirstOnlyWhileMusicIsOn) {
    open();
    // As long as the wait with music on, so the silence is not just a tune that has yet to start.
    wait(610);
    EXPECT_EQ(music, "");
    keys::SOUND.set(true);
    open();
    EXPECT_EQ(music, "sound/bgm2.mp3");
    wait(610);
    EXPECT_EQ(music, "sound/bgm3.mp3");
}

using Animation = SceneTest;

TEST_F(Animation, AStunWearsOffOnlyWhileNobodyHoldsTheBall) {
    GameScene& game = open();
    Player& player = game.away().players[0];
    player.setState(AniStunned);
    player.stunTime = 10;
    wait(30);
    EXPECT_EQ(player.stunTime, 10);

    // Set by hand, so that no kick is needed. The stun of 10 lasts through four frames and ends on
    // the fifth, which fits a loss of 2 a frame in fast forward.
    game.matchState = MatchFlight;
    game.simSpeed = FastForward;
    wait(4);
    EXPECT_EQ(player.aniState, AniStunned);
    wait(1);
    EXPECT_EQ(player.aniState, AniStandUp);
}

TEST_F(Animation, AStaminaLossShowsInFrontOfEveryFigureAndBehindTheWeather) {
    GameScene& game = open();
    Player& player = game.home().players[0];
    player.moveTo({1000, 0});
    player.hitDamage = 7;
    game.HitEffect2(player);
    wait(1);

    // The label must be the last child of the layer. This pointer also keeps it alive after its
    // removal, so that its parent can still be asked for at the end.
    const auto front = std::dynamic_pointer_cast<Label>(game.fieldLayer->children().back());
    ASSERT_TRUE(front);
    EXPECT_EQ(front->text(), "-7");
    EXPECT_LT(front->z(), FieldDepth::Beams);
    wait(95);
    EXPECT_FALSE(front->parent());
}

} // namespace
} // namespace kickvolt
