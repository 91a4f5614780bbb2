// Banners and flashes. Each removes itself, and none decides anything.

#include "figures/Scenery.h"
#include "foundation/DataManager.h"
#include "match/Depths.h"
#include "match/GameScene.h"
#include "match/MatchSounds.h"

namespace kickvolt {
namespace {

constexpr int GoalReward = 50;
/// The three pictures of "Goal" land together and leave one by one.
constexpr float GoalBannerStays[] = {0.5f, 0.75f, 2.75f};

// The number fills the pattern's placeholder and so picks the picture. The caller gets the sprite
// back to attach the actions that will remove it.
Shared<Sprite> addBanner(Node& layer, std::string_view pattern, int number) {
    auto banner = layer.add(makeSprite(format(pattern, number)), midCanvas(UiDepth::Banners));
    setLit(*banner, false);
    return banner;
}

// The wait counts from the moment the action starts, so run beside another action it overlaps with
// it, and run after one it adds to it.
Action leaveAfter(float seconds, float fadeSeconds) {
    return act::sequence({act::delay(seconds), act::fadeOut(fadeSeconds), act::removeSelf()});
}

/// Two words that appear one after the other and leave together.
void showWordByWord(Node& layer, std::string_view pattern) {
    // Both words are gone after 1.75 seconds: 0.25 + 1.25 + 0.25 for the first, 0.25 + 0.25 + 1 +
    // 0.25 for the second. A change to one sum needs the same change to the other.
    addBanner(layer, pattern, 1)->run(act::sequence({act::fadeIn(0.25f), leaveAfter(1.25f, 0.25f)}));
    addBanner(layer, pattern, 2)->run(act::sequence({act::delay(0.25f), act::fadeIn(0.25f), leaveAfter(1, 0.25f)}));
}

/// Two words that slide in from either side.
void showMeeting(Node& layer, std::string_view pattern) {
    for (const int number : {1, 2}) {
        const auto word = addBanner(layer, pattern, number);
        // The resting place must be read before the word is moved aside, as it is the target of
        // the slide. Word 1 starts one width to the left, word 2 one width to the right.
        const Vec2 centre = word->position();
        const float width = word->size().width;
        word->setPosition(centre + Vec2{number == 1 ? -width : width, 0});
        // The three actions start together, so the 2.5 seconds include the slide of 0.5, and the
        // word is gone after 3.
        word->run(act::together({act::moveTo(0.5f, centre), act::fadeIn(0.5f), leaveAfter(2.5f, 0.5f)}));
    }
}

} // namespace

void GameScene::GoalEffect() {
    playSound("sound/goal.WAV");
    playCheer();
    restoreSpeed();

    for (std::size_t part = 0; part < overlays.goalBanners.size(); ++part) {
        const auto banner = addBanner(*uiLayer, "eff/goal%d.png", static_cast<int>(part) + 1);
        banner->setScale(3 * UiScale);
        banner->run(act::together({act::scaleTo(0.5f, UiScale), act::fadeIn(0.5f)}));
        // Runs beside the landing, not after it. The first picture starts to fade at 0.5 seconds,
        // just as it lands, and the last at 2.75.
        banner->run(leaveAfter(GoalBannerStays[part], 0.25f));
        overlays.goalBanners[part] = banner;
    }

    // `homeScored` must be up to date before the call; `scoreGoal` sets it first. Goals of the
    // away side and goals in the other modes earn nothing.
    if (selectType != SelectCampaign || !homeScored) return;
    DataManager::addGold(GoalReward);
    const Placement belowBanner{.at = visibleSize.centre() - Vec2{0, 156}, .scale = UiScale, .z = UiDepth::Banners};
    uiLayer->add(makeAmount(format("#%d", GoalReward)), belowBanner)
        ->run(act::sequence({prizePop(), act::delay(0.5f), act::removeSelf()}));
}

void GameScene::HalftimeEffect(PeriodBanner kind) {
    playWhistle();
    showMeeting(*uiLayer, kind == HalfTimeBanner ? "eff/halftime%d.png" : "eff/extratime%d.png");
}

void GameScene::KickoffEffect() {
    playWhistle();
    restoreSpeed();
    showWordByWord(*uiLayer, "eff/kickoff%d.png");
}

void GameScene::GamesetEffect() {
    playSound("sound/end.wav");
    unschedule(&GameScene::BallTick);
    stopBystanders();
    controlEnabled = false;
    clearAim();
    showGauges(false);

    // The layer is emptied before the words are added, or they would go with it. They last 1.75
    // seconds, so `GameEnd` follows 2 seconds later on a clear layer.
    uiLayer->removeChildren();
    showWordByWord(*uiLayer, "eff/gameset%d.png");
    after(2, [this] { GameEnd(); });
}

void GameScene::HitEffect(Vec2 point, int depth) {
    playCrash();
    const Placement spot{.at = point, .scale = 2, .z = depth};
    fieldLayer->add(makeSprite("eff/fx_hit1.png"), spot)
        ->run(act::sequence({act::scaleTo(0.1f, 6), act::scaleTo(0.1f, 0), act::removeSelf()}));

    // Stays hidden for 0.1 seconds, while the first flash grows, then swells and fades as that one
    // shrinks. Both are gone after 0.2 seconds.
    const auto afterglow = fieldLayer->add(makeSprite("eff/fx_hit2.png"), spot);
    afterglow->setVisible(false);
    afterglow->run(act::sequence({act::delay(0.1f), act::show(),
                                  act::together({act::scaleTo(0.1f, 5), act::fadeOut(0.1f)}), act::removeSelf()}));
}

// Shows the damage that `setHitFrame` has left on the figure, so the hit must come first. The
// fixed z keeps the number above what stands on the pitch.
void GameScene::HitEffect2(const Player& figure) {
    const Vec2 at = figure.position() + Vec2{0, figure.body->size().height};
    fieldLayer->add(makeStaminaLabel(format("-%d", figure.hitDamage)),
                    {.at = at, .scale = 2, .z = FieldDepth::Numbers});
}

// Does nothing for a node that has already left the layer or belongs to another one.
void GameScene::DeleteUI(Node& node) {
    if (node.parent() == uiLayer.get()) node.remove();
}

void GameScene::DeleteBG(Node& node) {
    if (node.parent() == fieldLayer.get()) node.remove();
}

} // namespace kickvolt
