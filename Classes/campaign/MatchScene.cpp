/*
 * Draws the bracket as team boxes and leads on to the next match or back to the hub. The
 * constructor reads the bracket and the next opponent once, then builds the table from the same
 * win count; without either, it builds no UI and gives way to league selection. Each box is kept
 * beside its table entry, so a touch can be matched to a team and its card put on the popup layer.
 * Both ways out pass through `beginLeaving`, which lets a single one through.
 */
#include "campaign/MatchScene.h"

#include "foundation/GameData.h"
#include "foundation/Navigation.h"
#include "foundation/Sounds.h"
#include "widgets/Backdrop.h"
#include "widgets/CardStrip.h"
#include "widgets/CurrencyBar.h"
#include "widgets/TeamCard.h"

namespace kickvolt {

namespace {

constexpr float BoxTextSize = 15;
constexpr float JapaneseNameSize = 11;
constexpr float BadgeWidth = 16;
constexpr float NameWidth = 88;

struct BoxTexts {
    int tier;
    std::string name;
    int points;
};

// The campaign team's texts come from its stored keys and stats, because it has no row in
// `g_TeamData`; the other entries are looked up there by team index.
BoxTexts textsOf(const TableEntry& entry) {
    if (entry.standing == Standing::CampaignTeam) return {keys::Tier.get(), keys::Team.get(), campaignStats().total()};
    const TeamData& row = g_TeamData[entry.team];
    return {row.tier, builtInName(entry.team).nickname, row.statTotal};
}

std::string_view boxImageOf(Standing standing) {
    if (standing == Standing::CampaignTeam) return "ui/miniteamtable_b.png";
    return standing == Standing::Running ? "ui/miniteamtable_r.png" : "ui/miniteamtable_lose.png";
}

Shared<Sprite> makeTeamBox(const TableEntry& entry) {
    const BoxTexts texts = textsOf(entry);
    auto box = makeSprite(boxImageOf(entry.standing));
    fitWidth(*box->add(makeText(format("%d", texts.tier), BoxTextSize, Black), standingAt({10, 60})), BadgeWidth);

    const float nameSize = language() == Language::Japanese ? JapaneseNameSize : BoxTextSize;
    fitWidth(*box->add(makeText(texts.name, nameSize, Black), standingAt({48, 33})), NameWidth);

    const std::string points = format("%dPTS", texts.points);
    // The black copy goes in first and two units lower, so it forms a shadow under the second one.
    box->add(makeText(points, BoxTextSize, Black), {.at = {90, 57}, .anchor = Anchor::BottomRight});
    box->add(makeText(points, BoxTextSize), {.at = {90, 59}, .anchor = Anchor::BottomRight});
    return box;
}

Shared<Sprite> makeGroupTitle(int group) {
    auto title = makeSprite("ui/tittle_sub.png");
    // Groups count from 1: group 1 gives 'A' and group 3 gives 'C'. Zero means no group, and
    // `createUI` skips the title then.
    title->add(makeHeading("Group " + std::string(1, static_cast<char>('A' + group - 1))), standingAt({54, 9}));
    return title;
}

} // namespace

Shared<Scene> MatchScene::createScene() {
    return std::make_shared<MatchScene>();
}

MatchScene::MatchScene() {
    add(makeBackdrop());

    const int victory = keys::Victory.get();
    const auto bracket = resumeBracket();
    const auto opponent = bracket ? bracket->nextOpponent(victory) : std::nullopt;
    if (!bracket || !opponent) {
        // Set before the jump, so that the back key and the shop stay shut while the deferred
        // request is pending.
        leaving = true;
        // Not at once: the request for this screen is yet to come, and the last request wins.
        after(0, [] { goTo(Screen::League); });
        return;
    }
    nextEnemy = *opponent;
    createUI(readBracket(*bracket, victory));
}

void MatchScene::createUI(const BracketTable& table) {
    uiLayer->add(makeCurrencyBar(*this, BarStyle::Campaign));
    uiLayer->add(makeTitle("ui/tittle_listofmatches.png"), 1);
    uiLayer->add(makeMenu({backButton([this] { doBack(); }), nextButton([this] { doNext(); })}), 1);
    if (table.group > 0) uiLayer->add(makeGroupTitle(table.group), onCanvas({0, canvasTop() - 176}, 1));
    createTable(table);
}

void MatchScene::createScroll() {
    addStrip(*this, scrollContainer, {1846, canvasMiddle() + 312});
}

void MatchScene::createTable(const BracketTable& table) {
    const bool isWide = table.frame == TableFrame::EightTeams;
    if (isWide) createScroll();

    const auto tableBox = makeSprite(isWide ? "ui/matchbox2.png" : "ui/matchbox1.png");
    (isWide ? scrollContainer : uiLayer)->add(tableBox, onCanvas({0, canvasMiddle() - 232}, 1));
    for (const TableEntry& entry : table.entries) {
        teamBoxes.push_back({entry, tableBox->add(makeTeamBox(entry), onPanel(entry.corner, 2))});
    }
}

Claim MatchScene::onTouchBegan(const Touch& touch) {
    // The old card goes first, so a touch beside the boxes closes it and a touch on another box
    // replaces it.
    popupLayer->removeChildren();
    for (const TeamBox& box : teamBoxes) {
        if (!box.sprite->covers(touch.location)) continue;
        setInfo(box);
        break;
    }
    return Claim::Swallow;
}

void MatchScene::setInfo(const TeamBox& box) {
    const auto& [team, standing, corner] = box.entry;
    const TeamPortrait portrait =
        standing == Standing::CampaignTeam ? campaignPortrait() : builtInPortrait(team, randomShownHair());
    // The popup layer does not scroll, so the container's offset is added to keep the card beside
    // its box.
    const float left = UiScale * corner.x - box.sprite->size().width / 2 + scrollContainer->position().x;
    popupLayer->add(makeTeamCard(portrait), onCanvas({left, corner.y + 20}, 1));
}

bool MatchScene::beginLeaving() {
    if (leaving) return false;
    leaving = true;
    playButtonSound();
    return true;
}

void MatchScene::doBack() {
    // An open shop takes the press for itself, and the screen is left only when there was none to
    // close.
    if (!closeShop() && beginLeaving()) goTo(Screen::Manager);
}

void MatchScene::doNext() {
    if (!beginLeaving()) return;
    // The opponent is stored only on the way forward; going back writes nothing.
    storeOpponent(nextEnemy);
    goTo(Screen::Formation);
}

} // namespace kickvolt
