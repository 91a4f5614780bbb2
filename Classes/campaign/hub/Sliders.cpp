/*
 * Runs the colour sliders of the team editor, where a knob's distance along its track stands for
 * one channel's level in editor.edited. initColor sets the knobs up for a tab. After that a touch
 * move passes through dragKnob, which changes only editor.edited, then placeKnobs, which reads the
 * levels back, and doColor, which dresses the preview. createSliders has to run first, since the
 * rest use its sprites.
 */
#include "campaign/ManagerScene.h"
#include "widgets/Layout.h"

namespace kickvolt {

namespace {

constexpr float TrackStart = 660; ///< On the canvas.
constexpr float TrackLength = 400;
constexpr float TrackSpacing = 96;
constexpr float FingerReach = 30;

/// How far along its track a knob can be dragged.
struct Travel {
    // Both ends count as on the track. Divided by TrackLength they give levels, so SkinTravel
    // allows 0.04 to 0.74.
    float from;
    float to;
};

constexpr Travel DyeTravel{0, TrackLength};
/// From the darkest skin to the lightest.
constexpr Travel SkinTravel{16, 296};

/// On the skin tab the red and the green knob only follow the blue one.
bool isDraggable(ColorRow row, Channel channel) {
    return row != SkinRow || channel == Blue;
}

} // namespace

void ManagerScene::createSliders(Node& table, Vec2 corner) {
    editor.rgbBars = table.add(makeSprite("ui/rgb.png"), onPanel({224, 72}, 1));
    for (const Channel channel : Channels) {
        const auto knob = makeSprite("ui/b_rgb.png");
        const float y = corner.y + 336 + knob->size().height - TrackSpacing * static_cast<float>(channel);
        editor.knobs[channel] = colorLayer->add(knob, {.at = {TrackStart, y}, .scale = UiScale, .z = 2});
    }
}

void ManagerScene::initColor() {
    const bool hasSliders = editor.colorTab != NameTab;
    editor.rgbBars->setVisible(hasSliders);
    for (const auto& knob : editor.knobs) knob->setVisible(hasSliders);
    if (!hasSliders) return;

    // The cast needs each colour tab to have the same number as its ColorRow.
    const auto row = static_cast<ColorRow>(editor.colorTab);
    for (const Channel channel : Channels) {
        editor.knobs[channel]->setImage(isDraggable(row, channel) ? "ui/b_rgb.png" : "ui/b_rgb_lock.png");
    }
    // Brings a stored skin's red and green into line with its blue.
    if (row == SkinRow) editor.edited.setLevel(row, Blue, editor.edited.level(row, Blue));
    placeKnobs();
    doColor();
}

void ManagerScene::placeKnobs() {
    for (const Channel channel : Channels) {
        Sprite& knob = *editor.knobs[channel];
        const float level = editor.edited.level(static_cast<ColorRow>(editor.colorTab), channel);
        // A level of 0.5 puts the knob at 660 + 200 = 860; the height stays as createSliders set
        // it.
        knob.setPosition({TrackStart + level * TrackLength, knob.position().y});
    }
}

void ManagerScene::onTouchMoved(const Touch& touch) {
    if (screenState != HubEditor || editor.colorTab == NameTab) return;

    dragKnob(touch.location);
    placeKnobs();
    doColor();
}

void ManagerScene::dragKnob(Vec2 finger) {
    const auto row = static_cast<ColorRow>(editor.colorTab);
    const Travel travel = row == SkinRow ? SkinTravel : DyeTravel;
    const float along = finger.x - TrackStart;
    // A finger past either end is ignored, not clamped: on a dye tab x = 1061 gives 401 and
    // changes nothing.
    if (along < travel.from || along > travel.to) return;

    const Rect reach{finger.x - FingerReach, finger.y - FingerReach, 2 * FingerReach, 2 * FingerReach};
    for (const Channel channel : Channels) {
        // The first draggable knob within reach takes the move, so overlapping reaches never set
        // two channels at once.
        if (isDraggable(row, channel) && editor.knobs[channel]->bounds().intersects(reach)) {
            return editor.edited.setLevel(row, channel, along / TrackLength);
        }
    }
}

void ManagerScene::doColor() {
    editor.preview->dress(editor.edited.look());
}

} // namespace kickvolt
