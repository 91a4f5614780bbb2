#include "HubTest.h"

#include <cctype>
#include <climits>
#include <map>

namespace kickvolt {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsSupersetOf;

constexpr int AnimationFrames = 60;

TEST(Training, PricesDoubleUpToTheIntLimit) {
    EXPECT_EQ(goldPriceAt(1, 0), 300);
    EXPECT_EQ(goldPriceAt(3, 2), 2800);
    EXPECT_EQ(goldPriceAt(MaxTier, 18), (1 << 18) * 5000);
    EXPECT_EQ(goldPriceAt(MaxTier, 19), INT_MAX);
    EXPECT_EQ(vexelPriceAt(3), 8);
    EXPECT_EQ(vexelPriceAt(31), INT_MAX);
    EXPECT_EQ(vexelPriceAt(ranges::Trainings.high), INT_MAX);
}

TEST(Training, NeglectCannotWearAStatAwayOrLockEveryNormalTraining) {
    TeamStats stats{33, 30, 40};
    for (int bought = 0; bought < 200; ++bought) {
        // Stamina comes last, so it is trained only when nothing else can be.
        const auto open = std::ranges::find_if(Trainings, [&](Training training) {
            return training.payment == Payment::Gold && !isLocked(stats, training);
        });
        ASSERT_NE(open, Trainings.end());
        stats = statsAfter(stats, *open);
        ASSERT_GE(std::ranges::min(valuesOf(stats)), StatFloor - 2);
    }
}

TEST_F(HubTest, EachButtonBuysItsTrainingAndStoresItWithThePayment) {
    const struct {
        const char* button;
        TeamStats stats;
        int gold;
        int vexel;
    } purchases[] = {
        {"ui/b_training.png 0", {83, 79, 79}, 9700, 7},   {"ui/b_training.png 1", {82, 82, 78}, 9100, 7},
        {"ui/b_training.png 2", {81, 81, 81}, 7900, 7},   {"ui/b_sptraining.png 0", {82, 81, 81}, 7900, 6},
        {"ui/b_sptraining.png 1", {82, 82, 81}, 7900, 4}, {"ui/b_sptraining.png 2", {82, 82, 82}, 7900, 0},
    };
    storeStats({80, 80, 80});
    keys::Vexel.set(7);
    openHub();
    for (const auto& [button, stats, gold, vexel] : purchases) {
        SCOPED_TRACE(button);
        run(format("click %s", button));
        EXPECT_THAT(texts(), Contains(std::string_view(button).starts_with("ui/b_training") ? "#" : "@"));
        run("click ui/pb_ok.png");
        EXPECT_EQ(campaignStats(), stats);
        EXPECT_EQ(keys::Gold.get(), gold);
        EXPECT_EQ(keys::Vexel.get(), vexel);
        EXPECT_THAT(texts(), IsSupersetOf({format("PW %d", stats.pow), format("SPD %d", stats.speed),
                                           format("STP %d", stats.stamina), format("%d", gold)}));
        wait(AnimationFrames);
        ASSERT_EQ(state(), HubIdle);
    }

    openHub();
    EXPECT_EQ(timesShown("2400"), StatCount);
    EXPECT_EQ(timesShown("8"), StatCount);
}

/// A column of the training popup's table of stats, from the top down: a number and its colour for each stat.
using StatColumn = std::vector<std::pair<std::string, Color>>;

bool isNumber(std::string_view text) {
    return !text.empty() && std::ranges::all_of(text, [](unsigned char c) { return std::isdigit(c) != 0; });
}

/// The open popup's numbers, by the column in which they end, from left to right.
std::map<int, std::vector<const Label*>> popupNumbers() {
    std::map<int, std::vector<const Label*>> byRightEdge;
    for (const auto& child : TestGame::spriteOf("ui/popup_table.png")->children()) {
        const auto* label = dynamic_cast<const Label*>(child.get());
        if (label && isNumber(label->text())) {
            byRightEdge[static_cast<int>(std::lround(child->bounds().right()))].push_back(label);
        }
    }
    return byRightEdge;
}

/// The open popup's price: the one number that stands in no column of stats.
std::string popupPrice() {
    std::vector<std::string> lone;
    for (const auto& [rightEdge, labels] : popupNumbers()) {
        if (labels.size() == 1) lone.push_back(labels.front()->text());
    }
    return lone.size() == 1 ? lone.front() : "";
}

/// The open popup's columns of three numbers, from left to right.
std::vector<StatColumn> statColumns() {
    std::vector<StatColumn> columns;
    for (auto& [rightEdge, labels] : popupNumbers()) {
        if (labels.size() != StatCount) continue;
        std::ranges::sort(labels, std::greater{}, [](const Label* label) { return label->position().y; });
        auto& column = columns.emplace_back();
        for (const Label* label : labels) column.emplace_back(label->text(), label->tint());
    }
    return columns;
}

TEST_F(HubTest, ThePopupShowsTodaysStatsBesideThoseThatTheTrainingGives) {
    constexpr Color Up{128, 255, 128};
    constexpr Color Down{255, 51, 51};
    const StatColumn today{{"95", White}, {"91", White}, {"88", White}};
    // Tier 2, with two trainings for gold and three for Vexel bought.
    constexpr auto GoldPrice = "2000";
    constexpr auto VexelPrice = "8";
    const struct {
        const char* button;
        StatColumn after;
        const char* price;
    } trainings[] = {
        {"ui/b_training.png 0", {{"98", Up}, {"90", Down}, {"87", Down}}, GoldPrice},
        {"ui/b_training.png 1", {{"94", Down}, {"94", Up}, {"87", Down}}, GoldPrice},
        {"ui/b_training.png 2", {{"94", Down}, {"90", Down}, {"91", Up}}, GoldPrice},
        {"ui/b_sptraining.png 0", {{"96", Up}, {"91", White}, {"88", White}}, VexelPrice},
        {"ui/b_sptraining.png 1", {{"95", White}, {"92", Up}, {"88", White}}, VexelPrice},
        {"ui/b_sptraining.png 2", {{"95", White}, {"91", White}, {"89", Up}}, VexelPrice},
    };
    storeStats({95, 91, 88});
    keys::BuyCount.set(2);
    keys::BuyCount2.set(3);
    openHub();
    for (const auto& [button, after, price] : trainings) {
        SCOPED_TRACE(button);
        run(format("click %s", button));
        EXPECT_THAT(statColumns(), ElementsAre(today, after));
        EXPECT_EQ(popupPrice(), price);
        run("click ui/pb_cancel.png");
    }
}

TEST_F(HubTest, ATrainingThatIsTooDearOrCancelledCostsNothing) {
    constexpr const char* TapOk = "tap 900 220";
    keys::Gold.set(499);
    openHub();
    run("click ui/b_training.png 0");
    EXPECT_TRUE(spriteOf("ui/pb_ok_lock.png"));
    run(TapOk);
    run("click ui/pb_cancel.png");
    EXPECT_EQ(state(), HubIdle);

    keys::Gold.set(500);
    run("click ui/b_training.png 0");
    keys::Gold.set(499);
    run(TapOk);
    EXPECT_EQ(sounds.back(), "sound/button2.wav");
    EXPECT_EQ(state(), HubTraining);
    EXPECT_EQ(keys::Gold.get(), 499);
    EXPECT_EQ(campaignStats(), (TeamStats{95, 90, 90}));

    keys::Gold.set(500);
    run(TapOk);
    keys::Gold.add(5000);
    run(TapOk);
    EXPECT_EQ(keys::Gold.get(), 5000) << "a second tap bought again";
}

TEST_F(HubTest, LockedTrainingsAreDimmedAndTakeNoTaps) {
    const auto openTrainings = [this] {
        std::string open;
        for (const Training training : Trainings) {
            const Vec2 centre{560.0f + 280 * training.stat, training.payment == Payment::Gold ? 430.0f : 260.0f};
            const auto nodes = frontToBack(director().scene());
            const auto& button = *std::ranges::find_if(
                nodes, [&](const auto& node) { return dynamic_cast<Button*>(node.get()) && node->covers(centre); });
            driver.tap(centre);
            EXPECT_EQ(button->tint() == White, state() == HubTraining);
            open += state() == HubTraining ? 'o' : '-';
            if (state() == HubTraining) driver.back();
        }
        return open;
    };
    storeStats({996, 90, 31});
    openHub();
    EXPECT_EQ(openTrainings(), "oooooo");
    run("click ui/b_training.png 0\n click ui/pb_ok.png\n wait 60");
    EXPECT_EQ(openTrainings(), "---ooo");
    openHub();
    EXPECT_EQ(openTrainings(), "---ooo");
    run("click ui/b_sptraining.png 2\n click ui/pb_ok.png\n wait 60");
    EXPECT_EQ(openTrainings(), "o-oooo");
}

TEST_F(HubTest, ANewTierIsCelebratedOnceForThreeSecondsThatCannotBeSkipped) {
    openHub();
    run("click ui/b_training.png 0\n click ui/pb_ok.png\n back");
    EXPECT_EQ(keys::ExMAXTier.get(), 3);
    EXPECT_THAT(activityCalls, Contains("submitScoreToLeaderboard(276)"));
    EXPECT_THAT(texts(), IsSupersetOf({"Tier 3", "1400"}));

    for (int frame = 0; frame < AnimationFrames && timesShown("Congratulations.") == 0; ++frame) wait(1);
    ASSERT_THAT(texts(), Contains("'Rockets'has been promoted to Tier3."));
    const long firstFrame = driver.frames();
    run("back\n tap 1000 80");
    std::set<Shared<Texture>> poses;
    for (int frame = 0; frame < 200 && state() != HubIdle; ++frame, wait(1)) poses.insert(frontFigure()->texture());
    EXPECT_EQ(driver.frames() - firstFrame + 1, 180);
    EXPECT_EQ(poses.size(), 6U);
    EXPECT_EQ(timesShown("Congratulations."), 0);

    run("click ui/b_training.png 0\n click ui/pb_ok.png\n wait 60");
    EXPECT_EQ(state(), HubIdle);

    storeStats({80, 80, 80});
    openHub();
    EXPECT_EQ(keys::ExMAXTier.get(), 3) << "the best tier fell";
}

} // namespace
} // namespace kickvolt
