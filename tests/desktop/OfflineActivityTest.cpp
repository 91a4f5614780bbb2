#include "desktop/Folders.h"
#include "desktop/LocalRivals.h"
#include "engine/Menu.h"
#include "engine/SaveFile.h"
#include "foundation/CloudKeyManager.h"
#include "foundation/DataManager.h"
#include "foundation/GameData.h"
#include "foundation/GameSharing.h"
#include "foundation/PVPManager.h"
#include "frontend/TeamRecords.h"
#include "support/TestGame.h"

#include <cmath>
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <sys/wait.h>
#include <unistd.h>

namespace kickvolt {
namespace {

using testing::HasSubstr;

/// With a real save file.
class OfflineActivityTest : public testing::Test, private TemporaryFolder, public TestGame {
protected:
    OfflineActivityTest() : TestGame({.dataFolder = path()}) {}

    std::string snapshot() const { return path() + "/snapshot.db"; }

    void registerTeam(int team) {
        const TeamStats stats = builtInStats(team);
        const Kit kit = builtInKit(team);
        store().replaceAll({{"PVPIndex", team},
                            {"PVPTeam", builtInName(team).nickname},
                            {"PVPWin", team * 150},
                            {"PVPPOW", stats.pow},
                            {"PVPSPEED", stats.speed},
                            {"PVPSTEMINA", stats.stamina},
                            {"PVPStripe1", int{kit.stripedShirt}},
                            {"PVPStripe2", int{kit.stripedPants}},
                            {"PVPSkinColor_B0", g_ColorData[team].skinB}});
        for (const auto& [row, color] : {std::pair{ShirtRow, kit.shirt}, {PantsRow, kit.pants}}) {
            int column = 0;
            for (const float channel : {color.r, color.g, color.b}) keys::PVPColor(row, column++).set(channel / 255);
        }
    }
};

TEST_F(OfflineActivityTest, OnlyOKCreditsAPackOrAVideo) {
    DataManager::get_instance().rewardContext = RewardContextTitle;
    const std::vector<std::pair<Callback, int>> offers{{[] { GameSharing::InApp(1); }, 15},
                                                       {[] { GameSharing::InApp(3); }, 200},
                                                       {GameSharing::StartRewardedVideo, 3}};
    for (const auto& [request, reward] : offers) {
        DataManager::setVexel(0);
        for (const std::string answer : {"answer Cancel", "back", "answer OK"}) {
            request();
            run(answer);
            EXPECT_EQ(DataManager::getVexel(), answer == "answer OK" ? reward : 0) << answer;
            EXPECT_FALSE(director().modal());
        }
    }
}

TEST_F(OfflineActivityTest, AVideoIsAlwaysReadyAndAnInterstitialEndsAtOnce) {
    GameSharing::CheckRewardedVideo();
    EXPECT_TRUE(GameSharing::AdMob());
    wait(1);
    EXPECT_TRUE(DataManager::get_instance().adCanShow);
    EXPECT_FALSE(director().isPaused());
}

TEST_F(OfflineActivityTest, BoardsKeepTheBestAndAchievementsCountOnce) {
    GameSharing::ShowLeaderboards(CampaignBoard);
    EXPECT_THAT(run("texts"),
                AllOf(HasSubstr("Campaign progress: no record yet"), HasSubstr("Team strength: no record yet"),
                      HasSubstr("Player versus player: no record yet")));
    run("answer OK");

    registerTeam(2);
    PVPManager::getInstance().SaveMyData();
    // A match won since the team was last sent.
    keys::PVPWin.set(301);
    for (const int score : {31, 12}) GameSharing::SubmitScore(score, CampaignBoard);
    GameSharing::SubmitScore(315, StatSumBoard);
    GameSharing::ShowLeaderboards(CampaignBoard);
    EXPECT_THAT(run("texts"), AllOf(HasSubstr("31 (5-day Market Cup)"), HasSubstr("Team strength: 315"),
                                    HasSubstr("Player versus player: rank 59, wins 301")));
    run("answer OK");

    for (const int id : {3, 3, 16}) GameSharing::UnlockAchivement(id);
    GameSharing::ShowAchievementsUI();
    EXPECT_THAT(run("texts"), AllOf(HasSubstr("2 / 17"), HasSubstr("Brown's Grocery Cup"), HasSubstr("100 PVP"),
                                    HasSubstr("\"Play a whole year\""), HasSubstr("\"Play 3 years\""),
                                    HasSubstr("\"Play 10 years\"")));
    // Each goal has a mark of its own place, a cup where it is reached and a lock elsewhere.
    std::map<std::string, int> marks;
    std::set<std::pair<float, float>> places;
    for (const char* mark : {"host/won.png", "host/locked.png"}) {
        for (const Shared<Sprite>& sprite : spritesOf(mark, director().modal())) {
            ++marks[mark];
            const Vec2 place = onCanvas(*sprite).centre();
            places.emplace(std::round(place.x), std::round(place.y));
        }
    }
    EXPECT_EQ(marks, (std::map<std::string, int>{{"host/locked.png", AchievementCount - 2}, {"host/won.png", 2}}));
    EXPECT_EQ(places.size(), std::size_t{AchievementCount});
}

TEST_F(OfflineActivityTest, EveryTeamSurvivesTheExchangeBothWays) {
    PVPManager& exchange = PVPManager::getInstance();
    for (int team = 0; team < TeamCount; ++team) {
        registerTeam(team);
        exchange.SaveMyData();
        for (const s_PVPData& sent : {exchange.myData, builtInRival(team)}) {
            const auto arrived = teamOfScores(static_cast<double>(sent.data), static_cast<double>(sent.data2));
            ASSERT_TRUE(arrived) << team;
            Kit expected = builtInKit(team);
            expected.pants.b = arrived->pantsColor.b; // The lowest digits do not survive a double.
            EXPECT_EQ(arrived->kit(), expected) << team;
            EXPECT_EQ(arrived->stats(), builtInStats(team)) << team;
            EXPECT_EQ(arrived->win, sent.win) << team;
        }
    }
}

TEST_F(OfflineActivityTest, EachExchangeBringsAnotherTeamOfLikeStrength) {
    PVPManager& exchange = PVPManager::getInstance();
    for (int team = 0; team < TeamCount; ++team) {
        registerTeam(team);
        exchange.SaveMyData();
        for (int frame = 0; frame < 3; ++frame) {
            wait(1);
            exchange.CheckState();
        }
        wait(5);
        ASSERT_EQ(exchange.state, StateEnemyReady) << team;
        EXPECT_EQ(exchange.myData.name, builtInName(team).nickname);
        EXPECT_NE(exchange.enemyData.name, exchange.myData.name);
        EXPECT_NEAR(exchange.enemyData.stats().total(), builtInStats(team).total(), 20) << team;
        EXPECT_NEAR(exchange.myData.rank, TeamCount - team, TeamsPerTier) << team;
    }
}

TEST_F(OfflineActivityTest, TheRivalIsNeverTheClubThatThePlayerRegistered) {
    PVPManager& exchange = PVPManager::getInstance();
    // Each is among the twelve that are nearest to itself in strength, and so would come about once in twelve.
    for (const int team : {1, 33, TeamCount - 1}) {
        startCampaignWith(team, {});
        registerCampaignTeam();
        exchange.SaveMyData();
        std::set<std::string> rivals;
        for (int draw = 0; draw < 100; ++draw) {
            sendRival();
            wait(1);
            rivals.insert(exchange.enemyData.name);
        }
        EXPECT_GT(rivals.size(), 1U);
        EXPECT_FALSE(rivals.contains(std::string(builtInName(team).nickname))) << team;
    }
}

TEST_F(OfflineActivityTest, TheStrongestClubComesAsARivalOfRankOne) {
    const auto strongest = std::ranges::max_element(g_TeamData, {}, &TeamData::statTotal);
    EXPECT_EQ(builtInRival(static_cast<int>(strongest - g_TeamData.begin())).rank, 1);
}

TEST_F(OfflineActivityTest, ACopyThatCannotBeWrittenIsNotReportedAsSaved) {
    std::filesystem::create_directory(snapshot());
    GameSharing::CloudSave();
    const std::string shown = run("answer Save\n texts");
    EXPECT_THAT(shown, HasSubstr("The copy could not be saved."));
    EXPECT_THAT(shown, testing::Not(HasSubstr("The copy has been saved.")));
}

TEST_F(OfflineActivityTest, LoadBringsBackWhatSaveKeptButTheHomeButton) {
    store().replaceAll({{"Gold", 5}, {"HomeButton", 1}});
    GameSharing::CloudSave();
    EXPECT_THAT(run("answer Save\n texts"), HasSubstr("The copy has been saved."));
    run("answer OK\n set int Gold 9\n set int Vexel 9");
    GameSharing::CloudLoad();
    run("answer Cancel");
    EXPECT_FALSE(CloudKeyManager::getInstance().isLoadEnd);

    GameSharing::CloudLoad();
    run("answer Load");
    EXPECT_EQ(store().all(), (Store::Values{{"Gold", 5}}));
    EXPECT_TRUE(CloudKeyManager::getInstance().isLoadEnd);
}

// As on a service, boards and achievements stand apart from the saved game: a Load takes none of them back.
TEST_F(OfflineActivityTest, TheBackupHoldsTheProgressAndLeavesTheRecordsAsTheyAre) {
    GameSharing::SubmitScore(31, CampaignBoard);
    GameSharing::UnlockAchivement(3);
    run("set int Gold 5");
    GameSharing::CloudSave();
    run("answer Save\n answer OK");
    EXPECT_EQ(readSnapshot(snapshot()), (Store::Values{{"Gold", 5}}));

    GameSharing::SubmitScore(76, CampaignBoard);
    GameSharing::UnlockAchivement(16);
    run("set int Gold 9");
    GameSharing::CloudLoad();
    run("answer Load");
    EXPECT_EQ(store().all(),
              (Store::Values{
                  {"Gold", 5}, {"Local.Achievement16", true}, {"Local.Achievement3", true}, {"Local.Board0", 76}}));
}

TEST_F(OfflineActivityTest, AnOlderSnapshotLoadsWithoutTouchingTheRecords) {
    ASSERT_TRUE(writeSnapshot(snapshot(), {{"Gold", 5},
                                           {"Local.Achievement3", true},
                                           {"Local.Board0", 99},
                                           {"Local.Board2", 400},
                                           {"Local.Packed1", 1.0e18}}));
    GameSharing::SubmitScore(31, CampaignBoard);
    GameSharing::UnlockAchivement(16);
    run("set int Gold 9");
    GameSharing::CloudLoad();
    run("answer Load");
    EXPECT_EQ(store().all(), (Store::Values{{"Gold", 5}, {"Local.Achievement16", true}, {"Local.Board0", 31}}));
    EXPECT_TRUE(CloudKeyManager::getInstance().isLoadEnd);
}

TEST_F(OfflineActivityTest, AMissingOrDamagedSnapshotChangesNothing) {
    for (const bool damaged : {false, true}) {
        if (damaged) {
            GameSharing::CloudSave();
            run("answer Save\n answer OK");
            std::filesystem::resize_file(snapshot(), 5000);
        }
        DataManager::addGold(7);
        const Store::Values before = store().all();
        GameSharing::CloudLoad();
        EXPECT_THAT(run("answer Load\n texts"), HasSubstr("Your progress is unchanged."));
        run("answer OK");
        EXPECT_EQ(store().all(), before);
        EXPECT_FALSE(CloudKeyManager::getInstance().isLoadEnd);
    }
}

TEST_F(OfflineActivityTest, APanelsButtonsLieOnItInARowAboutItsMiddle) {
    GameSharing::CloudSave();
    const auto panel = spritesOf("host/panel.png", director().modal());
    ASSERT_EQ(panel.size(), 1U);
    const Rect table = onCanvas(*panel.front());
    std::vector<Rect> buttons;
    for (const Shared<Node>& node : frontToBack(director().modal())) {
        if (std::dynamic_pointer_cast<Button>(node)) buttons.push_back(onCanvas(*node));
    }
    ASSERT_EQ(buttons.size(), 3U) << "Cancel, Load and Save";
    float middle = 0;
    for (const Rect& button : buttons) {
        EXPECT_TRUE(table.x <= button.x && button.right() <= table.right()) << button.x << " on " << table.x;
        middle += button.centre().x / 3;
    }
    EXPECT_NEAR(middle, table.centre().x, 1);
}

TEST(SavedGame, OutlivesTheProgramAndThePlayerIsToldOfItsDamage) {
    const TemporaryFolder folder;
    const Options options{.dataFolder = folder.path()};
    TestGame(options).run("set int Gold 5");
    EXPECT_EQ(TestGame(options).run("get int Gold"), "5");

    std::filesystem::resize_file(folder.path() + "/save.db", 5000);
    TestGame game(options);
    EXPECT_THAT(game.run("texts"), HasSubstr("\"save.db.damaged-1\""));
    EXPECT_EQ(game.run("answer OK\n get int Gold"), "0");
}

TEST(SavedGame, KeepsWhatAKilledProgramHadPlayed) {
    const TemporaryFolder folder;
    const Options options{.dataFolder = folder.path()};
    std::fflush(stdout);
    if (fork() == 0) {
        std::optional<TestGame> killed(std::in_place, options);
        killed->run("set int Gold 5 \n wait 1");
        // As a killed program ends: nothing more is written on the way out.
        _exit(0);
    }
    wait(nullptr);
    EXPECT_EQ(TestGame(options).run("get int Gold"), "5");
}

} // namespace
} // namespace kickvolt
