/*
 * Runs the campaign's hub, where the team is trained, its colours are set and the next game is
 * started. The constructor loads the stored team, builds the screen from it and only then sets a
 * `HubState`, which decides whether the buttons react. Editor, training and review each have a
 * layer above the hub, and `doCancel` empties the one in use and returns to idle.
 */
#include "campaign/ManagerScene.h"

#include "campaign/Season.h"
#include "figures/TextureLoading.h"
#include "foundation/Campaign.h"
#include "foundation/Sounds.h"
#include "widgets/Backdrop.h"

namespace kickvolt {

Shared<Scene> ManagerScene::createScene() {
    return std::make_shared<ManagerScene>();
}

ManagerScene::ManagerScene()
    : hubLayer(add(makeLayer(), 1)), colorLayer(add(makeLayer(), 2)), trainingLayer(add(makeLayer(), 2)),
      reviewLayer(add(makeLayer(), 3)) {
    // Comes first because the training locks are judged by `teamStats`. `createUI` must likewise
    // precede `setState`, which switches the buttons that it makes.
    LoadData();
    add(makeBackdrop());
    createUI();
    // A campaign that is over takes no taps, or a thirteenth month could be started before the check.
    setState(storedCampaignEnd() ? HubLeaving : HubIdle);

    // Marked as seen before the effect starts, so that a return to the hub does not repeat it
    // while the key stays set.
    if (keys::MonthCheck.get() == 0) {
        keys::MonthCheck.set(1);
        MonEffect();
    }
    after(0.1f, [this] { CheckScene(); });
    TextureLoading::get_instance().GameSceneTexLoad();
}

void ManagerScene::LoadData() {
    teamName = campaignName();
    teamStats = campaignStats();
    buyCount = keys::BuyCount.get();
    buyCount2 = keys::BuyCount2.get();
    // Kept apart from `tier`, so that `doCancel` can tell from the difference that a tier-up is
    // due.
    savedTier = keys::Tier.get();
    setTier(teamStats.total());
}

// The counterpart of `LoadData`: a value added to one has to be added to the other, or it is lost
// or overwritten.
void ManagerScene::SaveData() const {
    storeCampaignTeam(teamName, teamStats);
    keys::Tier.set(tier);
    keys::BuyCount.set(buyCount);
    keys::BuyCount2.set(buyCount2);
}

void ManagerScene::createUI() {
    hub.bar = hubLayer->add(makeCurrencyBar(*this, BarStyle::Campaign));
    hubLayer->add(makeTitle("ui/tittle_management.png"), 1);
    hub.teamTable = hubLayer->add(makeTeamCard(campaignPortrait()), onCanvas({72, canvasMiddle() - 168}, 1));

    const auto tierBar = hubLayer->add(makeSprite("ui/tierbar.png"), onCanvas({0, canvasMiddle() - 192}, 1));
    hub.tierLabel = tierBar->add(makeText("", 17), standingAt({104, 9}));

    createTrainingTable();
    createBottomButtons();
    showProgress();
}

void ManagerScene::createBottomButtons() {
    const auto retireButton = plainButton("ui/b_retire", onCanvas({280, 16}), [this] { doRetire(); });
    // `setTouch` enables this button along with the others, so being hidden is what keeps it from
    // taking taps.
    retireButton->setVisible(false);
    hub.bottomButtons = {
        retireButton,
        localButton("ui/b_colorsetting", onCanvas({524, 16}), [this] { setColor(); }),
        localButton("ui/b_gamestart", onCanvas({864, 16}), [this] { doStart(); }),
        localButton("ui/b_main", onCanvas({32, 16}), [this] { doMain(); }),
    };
    hubLayer->add(makeMenu(hub.bottomButtons), 1);
}

// The hub's buttons work in `HubIdle` alone, so changing the state also settles the touches.
// Setting `screenState` directly would leave the two out of step.
void ManagerScene::setState(HubState state) {
    screenState = state;
    setTouch(state == HubIdle);
}

void ManagerScene::setTouch(bool on) {
    for (std::size_t i = 0; i < Trainings.size(); ++i) {
        // Goes by index, so `trainButtons` must keep the order of `Trainings`. A locked training
        // stays off even when the hub is idle.
        hub.trainButtons[i]->setEnabled(on && !isLocked(teamStats, Trainings[i]));
    }
    for (const auto& button : hub.bottomButtons) button->setEnabled(on);
}

void ManagerScene::onBackKey() {
    // In that state `doCancel` would clear the animation away and finish the training early.
    if (screenState != HubTrainingAnimation) doCancel();
}

void ManagerScene::doCancel() {
    // An open shop takes precedence and leaves the hub's state as it was.
    if (closeShop()) return;

    // Cases that `break` clear their layer and fall through to idle below. `HubLeaving` returns
    // instead, so the buttons stay off.
    switch (screenState) {
    case HubLeaving: return;
    case HubIdle: return doMain();
    case HubEditor:
        playButtonSound();
        colorLayer->removeChildren();
        break;
    case HubTraining: trainingLayer->removeChildren(); break;
    case HubTrainingAnimation:
        trainingLayer->removeChildren();
        // Returns before the change to idle, so the buttons are not switched back on here while
        // the tier-up starts.
        if (savedTier != tier) return TierUpEffect();
        break;
    case HubReview: reviewLayer->removeChildren(); break;
    }
    setState(HubIdle);
}

} // namespace kickvolt
