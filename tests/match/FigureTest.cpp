/*
 * Checks the texture bank first and then single figures that are built from stored stats and
 * stepped by hand. Stats, mode and opponent have to be set before stand, because a figure works
 * out its values when it is built. play advances the scene and the figure's animation counter
 * together, and slotOf turns the picture shown back into a bank slot, so animations can be
 * compared as frame and slot pairs.
 */
#include "figures/Player.h"
#include "foundation/GameData.h"
#include "foundation/PVPManager.h"
#include "support/TestGame.h"

namespace kickvolt {
namespace {

using testing::ElementsAre;
using testing::Pair;

// An empty slot gives false. The pixels are compared, not the texture handles, because the file is
// loaded anew here.
bool showsFile(const Shared<Texture>& texture, std::string_view file) {
    return texture && texture->paint().pixels == loadTexture(file)->paint().pixels;
}

using TextureBank = GameTest;

TEST_F(TextureBank, FillsEachSlotFromItsFile) {
    TextureLoading& bank = TextureLoading::get_instance();
    EXPECT_EQ(bank.slot(0), nullptr);
    bank.GameSceneTexLoad();

    for (int slot = 0; slot < TexSlotCount; ++slot) EXPECT_NE(bank.slot(slot), nullptr) << slot;
    const std::pair<int, std::string_view> samples[] = {
        {3, "char/char_idle4.png"},         {34, "char/char_standing2.png"},      {40, "char/shirt2_idle2.png"},
        {85, "char/shirt_hit1.png"},        {110, "char/pants2_idle2.png"},       {174, "char/pants2_standing2.png"},
        {179, "char/referee_run1.png"},     {189, "hooligan/drunkard_idle1.png"}, {206, "hooligan/drunkard_run6.png"},
        {215, "hooligan/dog_standing2.png"}};
    for (const auto& [slot, file] : samples) EXPECT_TRUE(showsFile(bank.slot(slot), file)) << file;
}

TEST_F(TextureBank, LoadsOnlyWhatIsMissingAndRefillsOnReturn) {
    TextureLoading& bank = TextureLoading::get_instance();
    bank.GameSceneTexLoad();
    const Shared<Texture> body = bank.slot(0);
    const Shared<Texture> cyclist = bank.slot(TexIntruder);
    bank.GameSceneTexLoad();
    EXPECT_EQ(bank.slot(0), body);

    bank.GameSceneTexDelete();
    // Deleting clears the slots below TexIntruder but keeps those from it on, so the cyclist must
    // be the same texture after the refill.
    EXPECT_EQ(bank.slot(TexIntruder - 1), nullptr);
    run("background\nforeground");
    EXPECT_NE(bank.slot(TexIntruder - 1), nullptr);
    EXPECT_EQ(bank.slot(TexIntruder), cyclist);

    TextureLoading::releaseinstance();
    // A released bank is replaced by an empty one on the next call, so it has to be fetched again
    // and the old reference dropped.
    EXPECT_EQ(TextureLoading::get_instance().slot(TexIntruder), nullptr);
}

/// Home figures of a campaign team with 100 in every stat, which makes them tier 4.
class Figure : public GameTest {
protected:
    Figure() {
        // Three stats of 100 sum to 300, which falls in the tier 4 band from 291 to 305.
        for (const auto& stat : {keys::POW, keys::SPEED, keys::STEMINA}) stat.set(100);
    }

    // Replaces the figure of an earlier call, which ends any reference to it. Later checks of
    // positions and boxes count from the foot at {1000, 500}.
    Player& stand(PlayerType type, PlayerTeam team = TeamHome, bool stripedShirt = false) {
        figure.emplace(type, 0, team, stripedShirt).addTo(scene(), {1000, 500});
        return *figure;
    }

    /// Runs frames as a match does. Gives each change of the body's picture as (frame, slot).
    std::vector<std::pair<int, int>> play(int frames, int halfTicks = 2) {
        std::vector<std::pair<int, int>> changes;
        for (int frame = 1; frame <= frames; ++frame) {
            const int before = slotOf(*figure->body);
            wait(1);
            // The counter runs in half ticks: 2 a frame is normal speed and 4 is double. It must
            // be raised before AniTick reads it.
            figure->aniCounter += halfTicks;
            figure->AniTick();
            if (slotOf(*figure->body) != before) changes.emplace_back(frame, slotOf(*figure->body));
        }
        return changes;
    }

    // Finds the first slot that holds this very texture, or gives -1 when none does.
    static int slotOf(const Sprite& sprite) {
        for (int slot = 0; slot < TexSlotCount; ++slot) {
            if (TextureLoading::get_instance().slot(slot) == sprite.texture()) return slot;
        }
        return -1;
    }

    void knockDown(float power, int attackerTier = 4) {
        // The damage is worked out here but taken from the stamina only when the state changes, so
        // the order matters.
        figure->setHitFrame(power, attackerTier);
        figure->setState(AniKnockBack);
    }

    // Empty until stand is called, so each test has to do that before it touches the figure.
    std::optional<Player> figure;
};

TEST_F(Figure, StatsComeFromTheModeAndTheRole) {
    keys::POW.set(200);
    // A defender has 1.2 times the team's power, so 200 gives 240. The stats now sum to 400, which
    // is tier 10, while a neutral figure stays at 4.
    EXPECT_FLOAT_EQ(stand(DF).power, 240);
    EXPECT_EQ(figure->tier, 10);
    EXPECT_EQ(stand(RF, TeamNeutral).tier, 4);

    keys::EnemyType.set(9);
    keys::Victory.set(5);
    // Five wins add 50 to the opponent's total before the power share is taken. The mode against
    // the computer uses its own team key and adds nothing.
    EXPECT_NEAR(stand(GK, TeamAway).power, (g_TeamData[9].statTotal + 50) * g_TeamData[9].powShare / 100.0, 1e-3);

    keys::SelectType.set(Select1PVsCPU);
    keys::Type2p.set(63);
    EXPECT_NEAR(stand(GK, TeamAway).power, g_TeamData[63].statTotal * g_TeamData[63].powShare / 100.0, 1e-3);

    keys::SelectType.set(SelectPVP);
    PVPManager::getInstance().enemyData.setStats({50, 60, 70});
    EXPECT_FLOAT_EQ(stand(MF, TeamAway).maxStamina, 84);
}

TEST_F(Figure, ACampaignOpponentGainsNothingForAWinCountThatNoLeagueHas) {
    keys::EnemyType.set(9);
    const TeamData& row = g_TeamData[9];
    for (const auto& [wins, bonus] : {std::pair{5, 50}, {6, 0}, {-1, 0}, {99, 0}}) {
        keys::Victory.set(wins);
        EXPECT_NEAR(stand(GK, TeamAway).power, (row.statTotal + bonus) * row.powShare / 100.0, 1e-3) << wins;
    }
}

TEST_F(Figure, TiersAndRunPacesFollowTheirTables) {
    // Above 260 each tier spans 15 points: 261 to 275 is tier 2 and 276 starts tier 3. Tier 10
    // begins at 381 and has no upper end.
    for (const auto& [sum, tier] : {std::pair{260, 1}, {261, 2}, {275, 2}, {276, 3}, {380, 9}, {381, 10}, {900, 10}}) {
        EXPECT_EQ(tierOf(sum), tier) << sum;
    }
    std::vector<int> paces;
    // The expected paces follow the order of the enum, so a type added or moved between FW and
    // Wastebasket changes this list.
    for (int type = FW; type <= Wastebasket; ++type) {
        paces.push_back(stand(static_cast<PlayerType>(type), TeamNeutral).runFrameTicks);
    }
    EXPECT_THAT(paces, ElementsAre(4, 7, 8, 1, 5, 8, 5, 11, 15));
}

TEST_F(Figure, AStatOfZeroCountsAsOne) {
    for (const auto& stat : {keys::POW, keys::SPEED, keys::STEMINA}) stat.set(0);
    for (const MatchMode mode : {SelectCampaign, SelectPVP}) {
        keys::SelectType.set(mode);
        stand(MF).setState(AniRun);
        // The stat counts as 1 and the midfielder's factor is 1.2.
        EXPECT_FLOAT_EQ(figure->maxStamina, 1.2f);
        EXPECT_GT(figure->moveSpeed, 0);
        EXPECT_EQ(figure->runFrameTicks, 7);
    }
}

TEST_F(Figure, AKickPlaysAtTheMatchSpeedButEndsOnTime) {
    stand(FW, TeamHome, true).setState(AniKick);
    // A picture lasts 12 half ticks, which is 6 frames at normal speed and 3 at double.
    EXPECT_THAT(play(24), ElementsAre(Pair(6, 4), Pair(12, 5), Pair(18, 6), Pair(24, 7)));
    EXPECT_EQ(slotOf(*figure->shirt), 51);
    EXPECT_EQ(slotOf(*figure->pants), 116);
    EXPECT_EQ(slotOf(*figure->shadow), 7);

    stand(FW).setState(AniKick);
    EXPECT_THAT(play(28, 4), ElementsAre(Pair(3, 4), Pair(6, 5), Pair(9, 6), Pair(12, 7), Pair(15, 8)));
    // The pictures have run out by frame 15, but the kick still holds at frame 28 and ends by 31,
    // so its length does not follow the speed.
    EXPECT_EQ(figure->aniState, AniKick);
    play(3, 4);
    EXPECT_EQ(figure->aniState, AniRun);
}

TEST_F(Figure, AKnockThrowsHimStunsHimAndLetsHimCarryOnCelebrating) {
    stand(MF).setState(AniCeremony);
    figure->knockDirection = true;
    knockDown(150);
    // 150 / 30 costs 5 points, and equal tiers add nothing, so 120 drops to 115.
    EXPECT_FLOAT_EQ(figure->stamina, 115);
    EXPECT_THAT(play(40), ElementsAre(Pair(18, 25), Pair(36, 26)));
    play(16);
    EXPECT_EQ(figure->aniState, AniStunned);
    EXPECT_NEAR(figure->position().x, 700, 0.1);
    EXPECT_NEAR(figure->position().y, 500, 0.1);
    EXPECT_EQ(figure->stunEffect->opacity(), Opaque);
    // The last factor is full stamina over what is left, so a tired player lies stunned for
    // longer.
    EXPECT_NEAR(figure->stunTime, (75 + 30) * 5 * 120 / 115.0, 0.01);

    // Ends the stun by hand. Standing up then leads back to AniCeremony, the state he was in
    // before the knock.
    figure->setNextAni();
    EXPECT_EQ(figure->aniState, AniStandUp);
    play(13);
    EXPECT_EQ(figure->aniState, AniCeremony);
    EXPECT_EQ(figure->stunEffect->opacity(), Transparent);
}

TEST_F(Figure, HitsAndSavesCostStaminaWithinItsLimits) {
    stand(MF).setHitFrame(100, 5);
    // 100 / 30 gives 3 and an attacker one tier higher adds 1. The weak hit after it would fall
    // below zero by its tier gap, and is raised to 1.
    EXPECT_EQ(figure->hitDamage, 4);
    figure->setHitFrame(10, 1);
    EXPECT_EQ(figure->hitDamage, 1);

    stand(GK).ballKind = 3;
    figure->setHitFrame(100, 4);
    EXPECT_EQ(figure->hitDamage, 60);
    figure->GKball();
    EXPECT_NEAR(figure->stamina, 160 - 8.18, 0.01);
    EXPECT_THAT(texts(), testing::Contains("-8"));
    for (int hit = 0; hit < 3; ++hit) knockDown(100);
    // Each knock costs 60, but stamina stops at a fifth of the full 160, so the second already
    // leaves 32 and the third changes nothing.
    EXPECT_FLOAT_EQ(figure->stamina, 32);

    figure->HealStamina(Player::HealBreak);
    EXPECT_FLOAT_EQ(figure->stamina, 80);
    for (int goal = 0; goal < 2; ++goal) figure->HealStamina(Player::HealConceded);
    EXPECT_FLOAT_EQ(figure->stamina, 160);

    stand(FW).HealStamina(Player::HealBreak);
    EXPECT_NEAR(figure->moveSpeed, 3.133, 0.001);
}

TEST_F(Figure, TheHairStaysOnTheHeadWhenHeTurns) {
    stand(FW).showFrame(AniKick, 2);
    EXPECT_EQ(figure->hair->position(), (Vec2{5, 25}));
    figure->setFlip(true);
    // Turning mirrors the offset: 5 becomes 22 - 5 = 17, and the height stays.
    EXPECT_EQ(figure->hair->position(), (Vec2{17, 25}));
    EXPECT_EQ(figure->gaugeFrame->position(), (Vec2{7, 5}));

    figure->setState(AniLose);
    play(200);
    EXPECT_EQ(slotOf(*figure->body), 32);
    EXPECT_EQ(figure->hair->position(), (Vec2{28, 18}));
    EXPECT_EQ(figure->hair->rotation(), 90);
}

TEST_F(Figure, AKeeperHasATallerBoxAndAReach) {
    stand(GK);
    // Boxes are centred on the foot and start 24 above it. The reach begins at 580, so it overlaps
    // the body box, whose top is 588, by 8.
    EXPECT_EQ(figure->checkBox, (Rect{976, 524, 48, 64}));
    EXPECT_EQ(figure->keeperBox, (Rect{988, 580, 24, 80}));
    figure->setCheckBox({1000, 500});
    EXPECT_EQ(figure->checkBox, (Rect{976, 524, 48, 48}));
    EXPECT_EQ(stand(DF).checkBox, (Rect{984, 524, 32, 32}));
}

TEST_F(Figure, DogsFallInTheirOwnFramesAndWastebasketsInNone) {
    stand(Dog, TeamNeutral);
    knockDown(50);
    // The frame of the last picture is left open; only its slot and its place in the order count.
    EXPECT_THAT(play(30), ElementsAre(Pair(6, 211), Pair(12, 212), Pair(testing::_, 213)));

    stand(Wastebasket, TeamNeutral);
    knockDown(50);
    EXPECT_THAT(play(30), testing::IsEmpty());
    // The basket is thrown like the others, though it has no falling pictures and shows no stun
    // effect.
    EXPECT_NE(figure->position().x, 1000);
    EXPECT_EQ(figure->stunEffect->opacity(), Transparent);
}

} // namespace
} // namespace kickvolt
