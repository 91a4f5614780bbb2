// The end of a league, the dialogues and the ending.

#include "HubTest.h"

#include "campaign/GameAfterScene.h"
#include "campaign/OpeningScene.h"
#include "figures/World.h"
#include "foundation/GameData.h"
#include "foundation/Sounds.h"

#include <set>

namespace kickvolt {
namespace {

using testing::AnyOf;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

using StoryTest = HubTest;

TEST(LapOfHonour, GoesClockwiseAndComesRound) {
    LapOfHonour lap;
    const std::pair<int, Vec2> legs[] = {
        {608, toWorld(1510, 90)},   {1120, toWorld(110, 90)}, {608, toWorld(110, 850)},
        {1120, toWorld(1510, 850)}, {608, toWorld(1510, 90)},
    };
    for (const auto& [frames, corner] : legs) {
        for (int frame = 0; frame < frames; ++frame) lap.advance();
        EXPECT_EQ(lap.position(), corner);
    }
}

TEST_F(StoryTest, ATitleShowsItsPrizeAfterFourSecondsAndOKActsOnce) {
    keys::SOUND.set(true);
    run("set int LeagueResult 1 \n set int selectLeague 2 \n open GameAfterScene \n wait 230");
    const std::string lookingAhead = format("Next is %s", g_WinData[3].leagueName.english);
    EXPECT_THAT(texts(), ElementsAre(AnyOf("We are Victory!", lookingAhead), g_WinData[2].leagueName.english));
    EXPECT_EQ(std::ranges::count_if(spritesOf("test/trophy3.png"), [](const auto& cup) { return cup->opacity() > 0; }),
              1)
        << "the captain holds up the cup";
    EXPECT_TRUE(fails("click ui/ib_ok.png"));

    wait(15);
    EXPECT_THAT(texts(), Contains("#1000"));
    EXPECT_EQ(keys::Gold.get(), 10'000);

    music.clear();
    scene<GameAfterScene>().doEnd();
    scene<GameAfterScene>().doEnd();
    EXPECT_THAT(sounds, ElementsAre("sound/button1.wav"));
    EXPECT_EQ(music, MenuMusic);
}

TEST_F(StoryTest, ATitlesBubbleLooksAheadHalfTheTimeWhileALeagueIsLeft) {
    constexpr std::uint32_t Seeds = 16;
    const std::string victory = "We are Victory!";
    const struct {
        int league;
        int unlocked;
        std::set<std::string> lines;
    } titles[] = {
        {2, 5, {victory, format("Next is %s", g_WinData[3].leagueName.english)}},
        {8, LeagueCount, {victory}},
    };
    keys::LeagueResult.set(ResultWin);
    for (const auto& [league, unlocked, lines] : titles) {
        SCOPED_TRACE(league);
        keys::selectLeague.set(league);
        keys::UnlockLeague.set(unlocked);
        std::set<std::string> said;
        for (std::uint32_t seed = 1; seed <= Seeds; ++seed) {
            game.engine.random.seed(seed);
            run("open GameAfterScene \n wait 1");
            for (const std::string& text : texts()) {
                if (text != g_WinData[league].leagueName.english) said.insert(text);
            }
        }
        EXPECT_EQ(said, lines);
    }
}

TEST_F(StoryTest, ADefeatHasALineAfterOneSecondAndOKAfterThree) {
    run("set int LeagueResult 2 \n open GameAfterScene \n wait 50");
    EXPECT_THAT(texts(), IsEmpty());
    wait(120);
    EXPECT_EQ(texts().size(), 1);
    EXPECT_TRUE(fails("click ui/ib_ok.png"));
    EXPECT_THAT(activityCalls, IsEmpty());

    run("back \n wait 15 \n click ui/ib_ok.png");
    EXPECT_EQ(sceneName(), "ManagerScene");
}

TEST(Speakers, AreTheTwoTopScorers) {
    EXPECT_THAT(chooseSpeakers({}), ElementsAre(10, 9));
    EXPECT_THAT(chooseSpeakers({99, 99}), ElementsAre(1, 0));
    EXPECT_THAT(chooseSpeakers({0, 0, 0, 5, 0, 0, 1, 5}), ElementsAre(7, 6));
    EXPECT_THAT(chooseSpeakers({0, 0, 3, 0, 9, 0, 0, 0, 3}), ElementsAre(4, 8));
}

TEST_F(StoryTest, EachDialogueShowsItsLinesOneAtATimeAndNoneCanBeSkipped) {
    for (const CampaignEvent event : {EventOpening, EventRestart, EventRetire}) {
        keys::EventType.set(event);
        run("open OpeningScene \n back");
        EXPECT_THAT(texts(), IsEmpty());
        for (const Translated& line : g_EndingData[event]) {
            run("tap 600 300 \n tap 600 300 \n wait 10");
            EXPECT_THAT(texts(), ElementsAre(line.english));
        }
        run("tap 600 300");
        EXPECT_EQ(sceneName(), event == EventRetire ? "TitleScene" : "SelectScene");
        EXPECT_EQ(keys::YearEnd.get(), event == EventRetire ? 1 : 0);
    }
}

TEST_F(StoryTest, TheEndingCannotBeSkippedByItsUnseenButton) {
    const std::string onTheButton = "tap 640 50";
    run("open EndingScene \n" + onTheButton + "\n wait 60");
    EXPECT_TRUE(spriteOf("ui/ending_1.png"));

    run(onTheButton + "\n wait 100 \n" + onTheButton);
    EXPECT_TRUE(spriteOf("ui/ending_2.png"));

    run("wait 20 \n" + onTheButton);
    EXPECT_EQ(sceneName(), "TitleScene");
}

} // namespace
} // namespace kickvolt
