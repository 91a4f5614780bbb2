/*
 * Plays a dialogue between two dressed figures, one line for each accepted tap. The stored event
 * picks the lines, the backdrop and the speakers. A tap goes from `onTouchBegan` to `popBubble`,
 * and a timer then calls `setEvent`, which writes the line and lets the next tap in. `linesShown`
 * both selects the line and, by its parity, the side that speaks. Once the lines run out, a tap
 * leaves the scene.
 */
#include "campaign/OpeningScene.h"

#include "engine/Log.h"
#include "engine/Random.h"
#include "foundation/DataManager.h"
#include "foundation/GameData.h"
#include "foundation/Navigation.h"
#include "widgets/DressedFigure.h"
#include "widgets/Layout.h"

#include <algorithm>

namespace kickvolt {

namespace {

using Looks = std::array<Look, 2>;

constexpr std::array<float, 2> SpeakerX{440, 840};
constexpr std::array<float, 2> BubbleX{444, 836};
constexpr float LineWidth = 388;

/// The ending has no dialogue.
CampaignEvent storedDialogue() {
    const CampaignEvent event = keys::EventType.get();
    return event == EventEnding ? EventOpening : event;
}

Looks topScorers() {
    std::array<int, SquadSize> goals{};
    for (int member = 0; member < SquadSize; ++member) goals[member] = DataManager::getGoalCount(member);
    const auto [left, right] = chooseSpeakers(goals);
    logDebug("MAXGoal : %d %d", left, right);
    return {campaignLook(left), campaignLook(right)};
}

/// They have no team yet, so they wear whatever they found.
Looks twoFriends() {
    Looks looks{campaignLook(0), campaignLook(1)};
    for (Look& look : looks) {
        look.kit.stripedShirt = randomInt(0, 1) == 1;
        look.kit.stripedPants = randomInt(0, 1) == 1;
    }
    // A second loop, so both friends' stripes are drawn before any tint; merging the loops would
    // change which random number goes to which garment.
    for (Look& look : looks) {
        look.kit.shirt = randomTint();
        look.kit.pants = randomTint();
    }
    return looks;
}

} // namespace

// Ranks a copy of the goals in falling order, then looks up who holds the first two values. Goals
// of 2, 5 and 3 give members 1 and 2. A later holder overwrites an earlier one, so 4, 4 and 1
// first give member 1 twice.
Speakers chooseSpeakers(const std::array<int, SquadSize>& goals) {
    auto goalsRanked = goals;
    std::sort(goalsRanked.rbegin(), goalsRanked.rend());

    Speakers speakers{};
    for (int member = 0; member < SquadSize; ++member) {
        if (goals[member] == goalsRanked[0]) speakers[0] = member;
        if (goals[member] == goalsRanked[1]) speakers[1] = member;
    }
    // A shared top has at least two holders, so its last holder is member 1 or higher and the
    // result cannot drop below 0.
    if (speakers[0] == speakers[1]) --speakers[1];
    return speakers;
}

Shared<Scene> OpeningScene::createScene() {
    return std::make_shared<OpeningScene>();
}

// `lines` is looked up with `eventType`, so `eventType` must stay declared first in the class. The
// year is counted at construction, before any line is shown.
OpeningScene::OpeningScene() : eventType(storedDialogue()), lines(g_EndingData[eventType]) {
    if (eventType == EventRetire) {
        DataManager::setYear(DataManager::getYear() + 1);
        createBG2();
    } else {
        createBG();
    }
}

void OpeningScene::createBG() {
    createStage("ui/opening_bg.png", eventType == EventRestart ? topScorers() : twoFriends());
}

void OpeningScene::createBG2() {
    createStage("ui/failending_bg.png", topScorers());
}

void OpeningScene::createStage(std::string_view backdrop, const Looks& looks) {
    add(makeSprite(backdrop), onCanvas({0, canvasMiddle() - 480}));
    for (std::size_t side = 0; side < speeches.size(); ++side) {
        const auto speaker = add(std::make_shared<DressedFigure>(looks[side]),
                                 {.at = {SpeakerX[side], canvasMiddle() - 288}, .scale = 8, .z = 1});
        if (side == 0) speaker->faceRight();

        const Vec2 tail{BubbleX[side], canvasMiddle() + 88};
        auto& [bubble, label] = speeches[side];
        bubble = add(makeSprite("ui/text_bubble.png"), standingAt(tail, 2));
        bubble->setVisible(false);
        label = bubble->add(makeText("", 20, Black), {.at = {bubble->size().width / 2, 64}});
    }
}

Claim OpeningScene::onTouchBegan(const Touch& /*touch*/) {
    if (!takesTaps) return Claim::Swallow;
    // Stays off after the last line, so the next screen is requested only once.
    takesTaps = false;

    if (linesShown < lines.size()) {
        popBubble();
    } else {
        goTo(eventType == EventRetire ? Screen::Title : Screen::Select);
    }
    return Claim::Swallow;
}

void OpeningScene::popBubble() {
    for (const Speech& speech : speeches) speech.bubble->setVisible(false);

    const auto& [bubble, label] = speeches[linesShown % speeches.size()];
    // The bubble still holds this speaker's previous line, which must not show while it pops up.
    label->setText("");
    bubble->setVisible(true);
    bubble->setScale(1);
    bubble->run(act::sequence({act::scaleTo(0.1f, 2.2f), act::scaleTo(0.05f, UiScale)}));
    // The wait equals the two scalings, 0.1 and 0.05 seconds. `linesShown` moves on only in
    // `setEvent`, so both methods pick the same side.
    after(0.15f, [this] { setEvent(); });
}

void OpeningScene::setEvent() {
    Label& label = *speeches[linesShown % speeches.size()].label;
    label.setText(lines[linesShown++].text());
    fitWidth(label, LineWidth);
    takesTaps = true;
}

} // namespace kickvolt
