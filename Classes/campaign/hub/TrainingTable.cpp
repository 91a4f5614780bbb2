/*
 * Builds the hub's training buttons and keeps their prices and dimming up to date.
 * createTrainingTable fills the button and label arrays in the order of Trainings, and
 * showProgress walks them by the same index. Prices start out empty, so setTier and then
 * showProgress must run before the table reads correctly.
 */
#include "campaign/ManagerScene.h"
#include "foundation/Campaign.h"
#include "foundation/DataManager.h"
#include "foundation/GameSharing.h"
#include "widgets/Layout.h"

namespace kickvolt {

namespace {

constexpr float FirstColumn = 424;
constexpr float ColumnSpacing = 280;
/// On a button, where its price has to end.
constexpr float PriceLimit = 128;
constexpr Color Dimmed{110, 110, 130};

struct Row {
    std::string_view button;
    float belowMiddle;
    Vec2 priceAt;
};

constexpr Row NormalRow{"ui/b_training", 8, {47, 12}};
constexpr Row SpecialRow{"ui/b_sptraining", 176, {66, 12}};

} // namespace

void ManagerScene::setTier(int statSum) {
    tier = tierOf(statSum);
    // Both prices depend on the purchase counts, so setTier is needed after a count changes even
    // if the tier does not.
    goldPrice = goldPriceAt(tier, buyCount);
    vexelPrice = vexelPriceAt(buyCount2);

    storeCampaignTier(tier);
    GameSharing::SubmitScore(statSum, StatSumBoard);
}

void ManagerScene::createTrainingTable() {
    hubLayer->add(localSprite("ui/trainingtable.png"), onCanvas({416, canvasMiddle() - 192}, 1));
    const auto menu = hubLayer->add(makeMenu(), 1);

    for (std::size_t i = 0; i < Trainings.size(); ++i) {
        const Training training = Trainings[i];
        const Row& row = training.payment == Payment::Gold ? NormalRow : SpecialRow;
        // The columns follow the numbers of Stat: 424, 704 and 984.
        const Vec2 corner{FirstColumn + ColumnSpacing * static_cast<float>(training.stat),
                          canvasMiddle() - row.belowMiddle};
        hub.trainButtons[i] =
            menu->add(localButton(row.button, onCanvas(corner), [this, training] { createTrainingUI(training); }));
        hub.trainPriceLabels[i] = hub.trainButtons[i]->add(makeAmount("", PaleGold), onPanel(row.priceAt));
    }
}

void ManagerScene::showProgress() {
    hub.teamTable->showStats(teamStats);
    hub.tierLabel->setText(format("Tier %d", tier));

    for (std::size_t i = 0; i < Trainings.size(); ++i) {
        Label& price = *hub.trainPriceLabels[i];
        price.setText(format("%d", priceOf(Trainings[i].payment)));
        // The room depends on where the label starts: at 47 it has 81 left, at 66 only 62.
        fitWidth(price, PriceLimit - price.position().x);
        // Only the tint changes. A dimmed button still opens its popup, and payFor turns the
        // purchase down.
        hub.trainButtons[i]->setTint(isLocked(teamStats, Trainings[i]) ? Dimmed : White);
    }
}

} // namespace kickvolt
