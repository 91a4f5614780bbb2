/*
 * Drives the shop through the currency bar of a small screen of its own and checks the stored gold
 * and Vexel, the lit tab and the texts. Gold is bought with Vexel at once, whereas Vexel wait for
 * the activity's answer, which the script gives with `answer`. Packs are picked by the index of
 * their buy button, counted from 0.
 */
#include "foundation/DataManager.h"
#include "support/TestGame.h"
#include "widgets/CurrencyBar.h"
#include "widgets/InAppManager.h"

namespace kickvolt {
namespace {

using testing::Contains;

struct BarScreen : ShopScreen {
    BarScreen() { add(makeCurrencyBar(*this, BarStyle::FrontEnd)); }
    void onBackKey() override { closeShop(); }
};

struct Shop : GameTest {
    Shop() { show(std::make_shared<BarScreen>()); }
    static bool isOpen() { return !InAppManager::getInstance().popClosed(); }
    /// Whether the tabs are lit as the gold tab, or else as the Vexel tab, should be.
    static bool showsTab(bool gold) {
        return spriteOf(gold ? "ui/b_goldshop_on.png" : "ui/b_goldshop_off.png") &&
               spriteOf(gold ? "ui/b_vexelshop_off.png" : "ui/b_vexelshop_on.png");
    }
};

TEST_F(Shop, GoldCostsItsExactPriceAndOneVexelLessTurnsToTheOtherTab) {
    // Pack 1 costs 50, which leaves 9 of the 59. That is one short of pack 0's price of 10, so the
    // next click takes nothing and turns to the Vexel tab. With exactly 10 the same pack is sold
    // and leaves 0.
    DataManager::setVexel(59);
    run("click ui/goldplus.png");
    EXPECT_TRUE(showsTab(true));
    run("click ui/b_buy.png 1 \n wait 30");
    EXPECT_EQ(DataManager::getGold(), 30000);
    EXPECT_THAT(texts(), testing::IsSupersetOf({"30000", "9", "@10"}));

    run("click ui/b_buy.png 0");
    EXPECT_EQ(DataManager::getVexel(), 9);
    EXPECT_THAT(texts(), Contains("$0.99"));
    EXPECT_TRUE(showsTab(false));

    DataManager::setVexel(10);
    run("click ui/b_goldshop_off.png \n click ui/b_buy.png 0");
    EXPECT_EQ(DataManager::getGold(), 35000);
    EXPECT_EQ(DataManager::getVexel(), 0);
}

TEST_F(Shop, EachAmountOnTheBarEndsBesideItsOwnPlusButton) {
    DataManager::setGold(1234);
    DataManager::setVexel(56);
    wait(30);
    // The reference stays valid after the node list is gone because the scene still owns the
    // label. A missing text throws, since there is no label to return.
    const auto labelShowing = [](std::string_view text) -> const Label& {
        for (const auto& node : frontToBack(director().scene())) {
            if (const auto* label = dynamic_cast<const Label*>(node.get()); label && label->text() == text)
                return *label;
        }
        throw std::runtime_error("no label shows " + std::string(text));
    };
    for (const auto& [amount, plus] : {std::pair{"1234", "ui/goldplus.png"}, std::pair{"56", "ui/vexelplus.png"}}) {
        const Rect shown = onCanvas(labelShowing(amount));
        const Rect button = onCanvas(*spriteOf(plus));
        EXPECT_NEAR(shown.right(), button.x, 8) << amount;
        // Two spans overlap when each starts before the other ends, so this asks for a shared row
        // without needing equal heights.
        EXPECT_TRUE(shown.y < button.top() && button.y < shown.top()) << amount << " is not on the bar's row";
    }
}

TEST_F(Shop, EachTabOffersItsThreePacksAtTheirPrices) {
    run("click ui/vexelplus.png");
    EXPECT_THAT(texts(), testing::IsSupersetOf({"x15", "$0.99", "x80", "$4.99", "x200", "$9.99"}));
    run("click ui/b_goldshop_off.png");
    EXPECT_THAT(texts(), testing::IsSupersetOf({"x5000", "@10", "x30000", "@50", "x70000", "@100"}));
}

// The cancelled pack holds 200 and the confirmed one 80, so the total tells which purchase came
// through.
TEST_F(Shop, VexelArriveOnlyWhenTheActivityConfirms) {
    run("click ui/vexelplus.png \n click ui/b_buy.png 2 \n answer Cancel");
    EXPECT_EQ(DataManager::getVexel(), 0);
    run("click ui/b_buy.png 1 \n answer OK \n wait 2");
    EXPECT_EQ(DataManager::getVexel(), 80);
    EXPECT_TRUE(isOpen());
}

TEST_F(Shop, OpensOnceAndClosesByEveryWayOut) {
    // The scene change must come last, because scene<BarScreen>() throws once another scene is
    // running.
    for (const char* wayOut : {"click ui/b_x.png", "tap 10 10", "back", "open LogoScene"}) {
        scene<BarScreen>().OpenGold();
        scene<BarScreen>().OpenVexel();
        // The second call finds the shop open and must not put up another, so the gold pack is
        // listed once.
        EXPECT_THAT(texts(), Contains("x5000").Times(1));
        run(wayOut);
        EXPECT_FALSE(isOpen()) << wayOut;
    }
    // Four rounds with two open calls each make four activity calls, one for each time the shop
    // really opened.
    EXPECT_THAT(activityCalls, Contains("CallInApp").Times(4));
}

} // namespace
} // namespace kickvolt
