/*
 * Shows the popup for one training and carries out its purchase. createTrainingUI takes the hub
 * from HubIdle to HubTraining and fills the popup with the animation, price, projected stats and
 * buttons. train then pays, applies the gain, counts the purchase and saves, and doBuy plays the
 * faster animation in HubTrainingAnimation before closing. The sprite and menu kept in popup link
 * the two halves, so doBuy needs an open popup.
 */
#include "campaign/ManagerScene.h"
#include "foundation/DataManager.h"
#include "foundation/Sounds.h"
#include "widgets/Popup.h"

namespace kickvolt {

namespace {

constexpr Color Raised{128, 255, 128};
constexpr Color Lowered{255, 51, 51};
constexpr float SecondsPerFrame = 0.1f;

struct Exercise {
    std::string_view name; ///< As its pictures' names end.
    int frames;
};

// Indexed by Stat, so the order must follow that enum.
constexpr std::array<Exercise, StatCount> Exercises{{{"pw", 6}, {"spd", 6}, {"stp", 4}}};

std::string titleOf(Training training) {
    return format("training/%s_%s.png", training.payment == Payment::Gold ? "tt" : "ttsp",
                  Exercises[training.stat].name);
}

void exercise(Sprite& picture, Stat stat, float pace) {
    // The doubled percent sign leaves a %d for numberedImages: power gives the pattern
    // training/img_pw%d.png with 6 frames.
    const auto frames = numberedImages(format("training/img_%s%%d.png", Exercises[stat].name), Exercises[stat].frames);
    // doBuy calls this again on a sprite that is already looping. The old loop never ends by
    // itself, and would go on changing the picture beside the new one.
    picture.stopActions();
    picture.setImage(frames.front());
    picture.run(act::forever(act::animate(frames, SecondsPerFrame / pace)));
}

void addPrice(Node& table, Payment payment, int price) {
    table.add(makeAmount(payment == Payment::Gold ? "#" : "@"), onPanel({230, 124}, 1));
    fitWidth(*table.add(makeAmount(format("%d", price), PaleGold), onPanel({250, 124}, 1)), 80);
}

void addProjection(Node& table, const TeamStats& stats, Training training) {
    const auto now = valuesOf(stats);
    const auto next = valuesOf(statsAfter(stats, training));
    for (int stat = 0; stat < StatCount; ++stat) {
        const auto addNumber = [&](int value, float right, Color color) {
            table.add(makeText(format("%d", value), 15, color),
                      {.at = {right, 103.0f - 20 * stat}, .anchor = Anchor::BottomRight, .z = 2});
        };
        addNumber(now[stat], 265, White);
        // Gold spent on power turns 40, 50, 60 into 43, 49, 59: one green number and two red ones.
        // With Vexel the two other stats stay white.
        addNumber(next[stat], 329, next[stat] > now[stat] ? Raised : next[stat] < now[stat] ? Lowered : White);
    }
}

} // namespace

void ManagerScene::createTrainingUI(Training training) {
    // A tap that arrives while a popup is open or an animation plays is dropped here.
    if (screenState != HubIdle) return;
    playButtonSound();
    setState(HubTraining);

    const auto table = addPopupFrame(*trainingLayer);
    createTrainingButtons(*table, training);
    table->add(localSprite(titleOf(training)), standingAt({194, 158}, 1));
    popup.trainAnimSprite = table->add(makeSprite(), onPanel({56, 60}, 1));
    exercise(*popup.trainAnimSprite, training.stat, 1);
    table->add(makeSprite("training/img_training.png"), onPanel({184, 62}, 1));
    addPrice(*table, training.payment, priceOf(training.payment));
    addProjection(*table, teamStats, training);
}

void ManagerScene::createTrainingButtons(Node& table, Training training) {
    static constexpr std::array Purchases{&ManagerScene::setPower, &ManagerScene::setSpeed, &ManagerScene::setStamina};
    // Captures the training by value, because the button calls this long after the function has
    // returned.
    const auto buy = [this, training] { (this->*Purchases[training.stat])(training.payment); };
    const auto trainCancelItem = localButton("ui/pb_cancel", onPanel({4, 8}), [this] { doCancel(); });
    const auto trainOkItem = localButton("ui/pb_ok", onPanel({272, 8}), buy, Lock::Pictured);

    const int funds = training.payment == Payment::Gold ? DataManager::getGold() : DataManager::getVexel();
    // Only the funds decide whether OK is enabled; payFor applies the lock when the purchase is
    // made.
    trainOkItem->setEnabled(funds >= priceOf(training.payment));
    popup.trainMenu = table.add(makeMenu({trainCancelItem, trainOkItem}), 1);
}

void ManagerScene::train(Training training) {
    // payFor takes the money as well as checking it, so it must run just once per purchase.
    if (payFor(training)) {
        playButtonSound();
        teamStats = statsAfter(teamStats, training);
        // Has to rise before setTier below, which derives the next price from these counts.
        ++(training.payment == Payment::Gold ? buyCount : buyCount2);
        SaveData();
        doBuy(training);
    } else {
        playRefusalSound();
    }
    // setTier comes before showProgress, which displays the tier and prices it computes.
    setTier(teamStats.total());
    showProgress();
    hub.bar->refresh();
}

bool ManagerScene::payFor(Training training) {
    // The lock is tested before spending, so a barred training costs nothing.
    if (isLocked(teamStats, training)) return false;
    return training.payment == Payment::Gold ? DataManager::spendGold(goldPrice) : DataManager::spendVexel(vexelPrice);
}

void ManagerScene::doBuy(Training training) {
    // Keeps OK and cancel from being pressed again while the animation plays.
    popup.trainMenu->setEnabled(false);
    setState(HubTrainingAnimation);
    exercise(*popup.trainAnimSprite, training.stat, training.payment == Payment::Gold ? 2 : 3);
    after(1, [this] { doCancel(); });
}

} // namespace kickvolt
