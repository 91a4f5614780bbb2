/*
 * Shows the promotion popup with a moving figure, then hands the hub back. `TierUpEffect` builds
 * it on the training layer and schedules `TierTick`, which changes the pose, and at the last tick
 * clears the layer and makes the hub idle. The hub's state is not set at the start, so the caller
 * must already have taken it out of idle.
 */
#include "campaign/ManagerScene.h"
#include "figures/TextureLoading.h"
#include "widgets/HairPoints.h"
#include "widgets/Layout.h"

namespace kickvolt {

namespace {

constexpr Translated Title{"축하합니다.", "おめでとう。", "Congratulations."};
constexpr Translated Message{"'%s'이 Tier%d로 승급하였습니다.", "'%s'が Tier%dに 昇級しました。",
                             "'%s'has been promoted to Tier%d."};
constexpr float MessageWidth = 360;

constexpr int TicksPerPose = 6;
constexpr int CeremonyTicks = 180;

Pose ceremonyPose(int frame, const Kit& kit) {
    const TextureLoading& bank = TextureLoading::get_instance();
    return {.body = bank.slot(clip::Ceremony.slot(frame)),
            .shirt = bank.slot(clip::Ceremony.kitSlot(TexShirt, kit.stripedShirt, frame)),
            .pants = bank.slot(clip::Ceremony.kitSlot(TexPants, kit.stripedPants, frame)),
            .hairAt = hairRun[frame]};
}

} // namespace

void ManagerScene::TierUpEffect() {
    // Marks this tier as announced, so that the same promotion is not taken for a new one.
    savedTier = tier;

    const auto table = trainingLayer->add(makeSprite("ui/popup_table.png"), midCanvas());
    table->add(makeText(Title.text(), 21, Black), standingAt({194, 155}));
    const auto message = makeText(format(Message.text(), teamName.nickname, tier), 17, Black);
    fitWidth(*table->add(message, standingAt({194, 124})), MessageWidth);

    ceremony.figure =
        table->add(std::make_shared<DressedFigure>(campaignLook(0)), {.at = {194, 30}, .scale = 2, .z = 2});
    ceremony.ceremonyTick = 0;
    schedule(&ManagerScene::TierTick);
}

void ManagerScene::TierTick() {
    const int tick = ++ceremony.ceremonyTick;
    // Each pose lasts six ticks: ticks 6 to 11 give step 1, and tick 180 gives step 30, wrapped to
    // the clip's length.
    ceremony.figure->showPose(ceremonyPose(tick / TicksPerPose % clip::Ceremony.frames, campaignKit()));
    if (tick < CeremonyTicks) return;

    unschedule(&ManagerScene::TierTick);
    trainingLayer->removeChildren();
    setState(HubIdle);
}

} // namespace kickvolt
