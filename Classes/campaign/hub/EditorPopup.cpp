/*
 * Runs the popup in which the team's colours, stripes and names are changed for a price.
 * `setColor` loads a working copy and builds the widgets, and `selectTab` shows those of one tab.
 * Changes stay in that copy and in the text boxes until `doOK` has taken the price and stored
 * them, so cancelling needs no undoing.
 */
#include "campaign/ManagerScene.h"
#include "engine/Log.h"
#include "foundation/DataManager.h"
#include "foundation/Sounds.h"
#include "widgets/Popup.h"

namespace kickvolt {

namespace {

constexpr int EditPrice = 1; ///< In Vexel.
constexpr std::size_t LongestName = 8;

struct TabLook {
    std::string_view stem;
    float left;
};

/// By tab.
constexpr std::array<TabLook, 4> TabLooks{
    {{"ui/b_body", 432}, {"ui/b_tshirt", 632}, {"ui/b_trunk", 832}, {"ui/b_name", 232}}};

// The current name is only a placeholder and not the box's text, which lets `takeTyped` tell an
// untouched box from a typed name.
Shared<EditBox> makeNameBox(const std::string& currentName, float fontSize) {
    return makeEditBox({.background = "ui/namebar.png",
                        .size = {272, 48},
                        .font = std::string(DataManager::getFont()),
                        .fontSize = fontSize,
                        .maxLength = LongestName,
                        .placeholder = currentName});
}

Shared<Toggle> makeStripeToggle(bool striped, Callback callback) {
    // The two faces use the same pair of images the other way round, so a pressed button previews
    // the state it will switch to.
    const ButtonFace off{"ui/b_stripes_off.png", "ui/b_stripes_on.png"};
    const ButtonFace on{off.pressed, off.normal};
    // The current state comes first in the list, so the toggle opens on it.
    return std::make_shared<Toggle>(striped ? std::vector{on, off} : std::vector{off, on}, std::move(callback));
}

/// An empty box keeps the old name.
void takeTyped(const EditBox& box, std::string& name) {
    if (std::string typed = box.text(); !typed.empty()) name = std::move(typed);
}

} // namespace

void ManagerScene::setColor() {
    if (screenState != HubIdle) return;
    playButtonSound();
    setState(HubEditor);
    // Must come before the widgets are made: the preview and the stripe toggles take their first
    // state from it.
    editor.edited = Appearance::load();

    addDimmer(*colorLayer);
    const auto table = colorLayer->add(localSprite("ui/colorsettingtable.png"), midCanvas());
    const auto okItem = localButton(
        "ui/pb_ok", onPanel({400, 8}), [this] { doOK(); }, Lock::Pictured);
    okItem->setEnabled(DataManager::getVexel() >= EditPrice);
    table->add(makeMenu({localButton("ui/pb_cancel", onPanel({4, 8}), [this] { doCancel(); }), okItem}), 1);

    // The preview, tabs, boxes and toggles sit on the layer and not in the table, so they are
    // placed from the table's corner.
    const Vec2 corner = table->bounds().origin();
    editor.preview = colorLayer->add(std::make_shared<DressedFigure>(editor.edited.look()),
                                     {.at = corner + Vec2{224, 80}, .scale = 8, .z = 1});
    editor.preview->hideHair();
    createTabs(corner);
    createSliders(*table, corner);
    createNameBoxes(*table, corner);
    createStripeToggles(corner);
    // Comes last, since it sets images and visibility on widgets made by all the calls above.
    selectTab(ShirtTab);
}

void ManagerScene::createTabs(Vec2 corner) {
    for (int tab = 0; tab < TabCount; ++tab) {
        // Made without an image; `selectTab` gives each tab its own.
        editor.tabs[tab] = colorLayer->add(makeSprite(), onCanvas(corner + Vec2{TabLooks[tab].left, 448}, 1));
    }
}

void ManagerScene::createNameBoxes(Node& table, Vec2 corner) {
    editor.nameCaption = table.add(localSprite("ui/text_teamname.png"), onPanel({286, 112}));
    // `nameBox` edits the club and `teamBox` the nickname, and `doOK` reads them back in the same
    // pairing.
    editor.nameBox = colorLayer->add(makeNameBox(teamName.club, 30), onPanel(corner + Vec2{572, 308}, 2));
    editor.teamBox = colorLayer->add(makeNameBox(teamName.nickname, 34), onPanel(corner + Vec2{572, 176}, 2));
}

void ManagerScene::createStripeToggles(Vec2 corner) {
    editor.stripesCaption = colorLayer->add(localSprite("ui/text_stripes.png"), onCanvas(corner + Vec2{456, 32}, 1));

    const auto menu = colorLayer->add(makeMenu(), 1);
    // Both toggles share one spot, which works because `selectTab` never shows the two together.
    const Placement spot = onCanvas(corner + Vec2{400, 32});
    editor.shirtStripeToggle = menu->add(makeStripeToggle(editor.edited.editStripe1, [this] { setStripe1(); }), spot);
    editor.pantsStripeToggle = menu->add(makeStripeToggle(editor.edited.editStripe2, [this] { setStripe2(); }), spot);
}

Claim ManagerScene::onTouchBegan(const Touch& touch) {
    // The state is checked before a tab is used, because the tab sprites are null until the editor
    // is first opened.
    for (int tab = 0; screenState == HubEditor && tab < TabCount; ++tab) {
        if (!editor.tabs[tab]->covers(touch.location)) continue;
        selectTab(static_cast<ColorTab>(tab));
        break;
    }
    return Claim::Swallow;
}

void ManagerScene::selectTab(ColorTab tab) {
    editor.colorTab = tab;
    for (int each = 0; each < TabCount; ++each) {
        // With the shirt tab selected, its name becomes "ui/b_tshirt_on.png" and the others end in
        // "_off.png", before localising.
        editor.tabs[each]->setImage(localised(format("%s_%s.png", TabLooks[each].stem, each == tab ? "on" : "off")));
    }

    editor.nameCaption->setVisible(tab == NameTab);
    editor.nameBox->setVisible(tab == NameTab);
    editor.teamBox->setVisible(tab == NameTab);
    editor.stripesCaption->setVisible(tab == ShirtTab || tab == PantsTab);
    editor.shirtStripeToggle->setVisible(tab == ShirtTab);
    editor.pantsStripeToggle->setVisible(tab == PantsTab);
    initColor();
}

void ManagerScene::setStripe1() {
    // The toggle changes its own face, and this flips the matching flag; both started from the
    // same loaded value, so they stay in step.
    editor.edited.editStripe1 = !editor.edited.editStripe1;
    logDebug(editor.shirtStripeToggle->index() == 1 ? "On" : "Off");
    doColor();
}

void ManagerScene::setStripe2() {
    editor.edited.editStripe2 = !editor.edited.editStripe2;
    doColor();
}

void ManagerScene::doOK() {
    if (screenState != HubEditor) return;
    // Paying comes first, so a refusal leaves the names and colours as they were and the popup
    // open.
    if (!DataManager::spendVexel(EditPrice)) return playRefusalSound();

    takeTyped(*editor.nameBox, teamName.club);
    takeTyped(*editor.teamBox, teamName.nickname);
    editor.edited.store();
    SaveData();

    hub.teamTable->showName(teamName);
    // The portrait is built from the stored campaign, so this has to follow `store`.
    hub.teamTable->showLooks(campaignPortrait().looks);
    hub.bar->refresh();
    doCancel();
}

} // namespace kickvolt
