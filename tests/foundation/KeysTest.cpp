/*
 * Fills the store with damaged values and checks that the typed keys, and the teams built from
 * them, still come out usable. Values are corrected on reading, so the tests write raw names to
 * the store and read back through keys. Currency limits, hair storage and the two sound settings
 * are covered as well.
 */
#include "foundation/DataManager.h"
#include "foundation/Sounds.h"
#include "support/TestGame.h"

#include <climits>
#include <cmath>

namespace kickvolt {
namespace {

using KeysTest = GameTest;

TEST_F(KeysTest, ADamagedStoreReadsWithinTheTables) {
    // Each row gives the stored name, its key and the lowest and highest value it may read as. A
    // missing entry and INT_MIN both read as the lowest.
    const std::vector<std::tuple<std::string, Key<int>, int, int>> cases{
        {"EnemyType", keys::EnemyType, 0, 63},      {"2pType", keys::Type2p, 0, 63},
        {"1pFormation", keys::Formation1p, 0, 15},  {"selectLeague", keys::selectLeague, 0, 8},
        {"UnlockLeague", keys::UnlockLeague, 0, 9}, {"BGType", keys::BGType, 1, 8},
        {"Stripe2", keys::Stripe2, 0, 1},           {"ExMAXTier", keys::ExMAXTier, 0, 10},
    };
    for (const auto& [name, key, low, high] : cases) {
        EXPECT_EQ(key.get(), low) << name;
        store().set(name, INT_MIN);
        EXPECT_EQ(key.get(), low) << name;
        store().set(name, INT_MAX);
        EXPECT_EQ(key.get(), high) << name;
    }
    store().set("EventType", 3);
    // An unknown event falls back to the opening one instead of the nearest valid number.
    EXPECT_EQ(keys::EventType.get(), EventOpening);
    // Unlike the other kinds, an unknown mode must not read as the first one, the campaign.
    for (const int mode : {-1, 4, 99}) {
        store().set("SelectType", mode);
        EXPECT_EQ(keys::SelectType.get(), SelectUnknown) << mode;
    }
}

TEST_F(KeysTest, ADamagedTeamCanStillBePlayedAndDrawn) {
    store().replaceAll({{"POW", INT_MAX},
                        {"SPEED", INT_MAX},
                        {"STEMINA", -1},
                        {"HairType3", 71},
                        {"HairColor_R3", 256},
                        {"MyColor10", NAN},
                        {"MyColor11", INFINITY},
                        {"MyColor12", 0.5f},
                        {"MyColor00", 243.f},
                        {"SkinColor_B3", -228.f}});
    // Two stats at INT_MAX would overflow the sum if they were not limited first.
    EXPECT_GT(campaignStats().total(), 0);
    EXPECT_EQ(campaignStats().stamina, 1);
    EXPECT_EQ(registeredStats().stamina, 1);
    const Look look = campaignLook(3);
    EXPECT_EQ(look.hair, (Hair{70, {255, 0, 0}}));
    // Not-a-number gives 0, infinity gives 255 and 0.5 gives 127.
    EXPECT_EQ(look.kit.shirt, (Color{0, 255, 127}));
    EXPECT_EQ(look.skin, skinTint(0));
    // The skin row holds whole channel values, so 243 is kept and not limited to 1 as a fraction.
    EXPECT_EQ(keys::MyColor(SkinRow, 0).get(), 243);
}

TEST_F(KeysTest, HairIsStoredUnderItsSideAndMember) {
    DataManager::setExHair(1, 2, {17, {200, 100, 50}});
    // Compares the whole store, so a stray extra key would fail too.
    EXPECT_EQ(store().all(),
              (Store::Values{
                  {"ExHair1Type2", 17}, {"ExHair1Color_R2", 200}, {"ExHair1Color_G2", 100}, {"ExHair1Color_B2", 50}}));
    EXPECT_EQ(DataManager::getExHair(1, 2, HairGreen), 100);
    // A channel that is neither red nor green reads as blue.
    EXPECT_EQ(DataManager::getExHair(1, 2, -1), 50);
}

TEST_F(KeysTest, CurrencyNeitherWrapsNorGoesIntoDebt) {
    DataManager::setGold(INT_MAX - 1);
    DataManager::addGold(5000);
    EXPECT_EQ(DataManager::getGold(), INT_MAX);

    DataManager::setVexel(10);
    EXPECT_FALSE(DataManager::spendVexel(11));
    // Succeeds only if the refused purchase took nothing.
    EXPECT_TRUE(DataManager::spendVexel(10));
    EXPECT_EQ(DataManager::getVexel(), 0);
}

TEST_F(KeysTest, EachSoundSettingSilencesItsOwnKind) {
    // The two settings are always opposite, so a mix-up shows at once. Effects start switched off,
    // while no sound has been recorded yet.
    for (const bool effectsOn : {false, true}) {
        DataManager::setFX(effectsOn);
        DataManager::setBGM(!effectsOn);
        stopMusic();
        playButtonSound();
        playMusic(MenuMusic);
        EXPECT_EQ(sounds.empty(), !effectsOn);
        EXPECT_EQ(music.empty(), effectsOn);
    }
}

} // namespace
} // namespace kickvolt
