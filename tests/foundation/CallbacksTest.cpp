/*
 * Checks the entry points through which purchases and ads report back, along with achievements and
 * the cloud lists. What a callback reports takes effect on a later frame, so the tests wait one
 * before looking. The purchase test calls from a second thread while the main one spends.
 */
#include "foundation/Callbacks.h"
#include "foundation/CloudKeyManager.h"
#include "foundation/DataManager.h"
#include "foundation/GameSharing.h"
#include "support/TestGame.h"

#include <thread>

namespace kickvolt {
namespace {

using CallbacksTest = GameTest;

TEST_F(CallbacksTest, PurchasesFromAnotherThreadAreNeverLostToSpending) {
    constexpr int Purchases = 2000;
    // Purchases must be credited even while the game is paused.
    director().pause();
    // Enough for every spend below, however late the purchases come in.
    DataManager::setVexel(Purchases);
    std::thread store([] {
        for (int purchase = 0; purchase < Purchases; ++purchase) callbacks::InappSuccess(1);
        for (const int pack : {-1, 0, 2, 3, 4}) callbacks::InappSuccess(pack);
    });
    for (int frame = 0; frame < Purchases; ++frame) {
        EXPECT_TRUE(DataManager::spendVexel(1));
        wait(1);
    }
    store.join();
    // Lets through whatever was still queued when the thread ended. The starting 2000 are spent by
    // now, leaving 2000 * 15 and the 280 that the other pack numbers bring together.
    wait(1);
    EXPECT_EQ(DataManager::getVexel(), Purchases * 15 + 80 + 200);
}

TEST_F(CallbacksTest, AnAdPausesOnlyIfDeliveredAndItsEndLiftsNoOtherPause) {
    activityAnswers = false;
    DataManager::get_instance().rewardContext = RewardContextMatch;
    for (const Callback& end : {Callback(callbacks::AdMobEnd), Callback([] { callbacks::completeUnityAd(0); })}) {
        director().resume();
        ASSERT_TRUE(GameSharing::AdMob());
        // This result must not lift the pause; only the endings under test do.
        callbacks::completeUnityAd(1);
        wait(1);
        EXPECT_TRUE(director().isPaused());
        end();
        wait(1);
        EXPECT_FALSE(director().isPaused());

        // This pause does not belong to an ad, so the same ending has to leave it alone.
        director().pause();
        end();
        wait(1);
        EXPECT_TRUE(director().isPaused());
    }
    EXPECT_EQ(DataManager::getVexel(), 0);

    director().resume();
    setActivity(nullptr);
    // With no activity to show the ad, nothing would ever report its end, so it must not pause.
    EXPECT_FALSE(GameSharing::AdMob());
    EXPECT_FALSE(director().isPaused());
}

TEST_F(CallbacksTest, OnlyTheFirstThirdAndTenthYearsAreAchievements) {
    for (int years = 0; years <= 11; ++years) DataManager::setYear(years);
    std::erase_if(activityCalls, [](const std::string& call) { return !call.starts_with("openAchievement"); });
    EXPECT_THAT(activityCalls, testing::ElementsAre("openAchievement(0)", "openAchievement(1)", "openAchievement(2)"));
}

TEST_F(CallbacksTest, EachCloudListIsClearedByItself) {
    CloudKeyManager& cloud = CloudKeyManager::getInstance();
    // Despite its name, this puts the value in place for the save calls below to pick up.
    CloudKeyManager::LoadInt("Gold", 5);
    CloudKeyManager::LoadString("Team", "Bears");
    cloud.SaveData("Gold", KeyInt);
    cloud.SaveFreeData("Gold", KeyInt);
    cloud.SaveFreeData("Team", KeyString);
    EXPECT_EQ(cloud.freeList[1].stringValue, "Bears");

    cloud.ResetFreeData();
    EXPECT_EQ(cloud.saveList[0].intValue, 5);
    // Resetting empties the values but keeps the entries and their keys.
    EXPECT_EQ(cloud.freeList[1].key, "Team");
    EXPECT_EQ(cloud.freeList[1].stringValue, "");
}

} // namespace
} // namespace kickvolt
