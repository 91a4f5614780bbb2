// The score bar, the minimap, the hints and the pause button.

#include "match/Depths.h"
#include "match/GameScene.h"

#include <algorithm>

namespace kickvolt {
namespace {

/// From the score bar's corner, in canvas units.
constexpr Vec2 ClockOffset{376, 8};
constexpr Vec2 LeftNameOffset{160, 50};
constexpr Vec2 RightNameOffset{592, 50};
/// In the bar's pixels.
constexpr float NamePlateWidth = 136;

Shared<Sprite> addUnlit(Node& layer, std::string_view image, Vec2 at, Vec2 anchor, int z) {
    auto sprite = layer.add(makeSprite(image), {.at = at, .anchor = anchor, .scale = UiScale, .z = z});
    setLit(*sprite, false);
    return sprite;
}

} // namespace

// Runs before `createPlayer`, so it has to work from the loaded names and counts and cannot ask
// the figures themselves.
void GameScene::createUI() {
    createScoreBar();
    createMiniMap();
    createHints();

    hud.pauseButton = plainButton("ui/b_pause", onCanvas({1194, visibleSize.height - 86}), [this] { createPause(); });
    uiLayer->add(makeMenu({hud.pauseButton}), UiDepth::Banners);

    if (isTwoPlayer()) createTouchAreas();
}

void GameScene::createScoreBar() {
    const Vec2 corner{264, visibleSize.height - 104};
    hud.scoreBar = uiLayer->add(makeSprite("test/scorebar.png"), onCanvas(corner));
    // The clock stays at this spot. The names merely start here, and `showScore` moves them to
    // their plates.
    const Placement onBar = standingOnCanvas(corner + ClockOffset, UiDepth::Banners);
    hud.clockLabel = uiLayer->add(makeText("00:00", 15), onBar);
    hud.scoreLabel = hud.scoreBar->add(makeText("", 17), {.at = {188, 25}, .anchor = Anchor::Bottom});
    for (Side& side : sides) {
        // A name is shrunk to fit its plate but not enlarged: 272 pixels wide gives 136 / 272,
        // half the usual scale, while 100 pixels keeps the full scale.
        side.nameLabel = uiLayer->add(makeText(side.sheet.name, 17, Black), onBar);
        // Another player's name can be of any length.
        side.nameLabel->setScale(UiScale * std::min(1.0f, NamePlateWidth / side.nameLabel->size().width));
    }
    // Comes last because it writes to the score label and places both names.
    showScore();
}

// Looks the sides up by the end they defend, so it must run again when `half` changes. If the home
// side leads 2 to 1 and defends the right goal, the bar reads "1 - 2".
void GameScene::showScore() {
    const Side& left = sides[sideAt(End::Left, half)];
    const Side& right = sides[sideAt(End::Right, half)];
    hud.scoreLabel->setText(format("%d - %d", left.score, right.score));
    left.nameLabel->setPosition(hud.scoreBar->position() + LeftNameOffset);
    right.nameLabel->setPosition(hud.scoreBar->position() + RightNameOffset);
}

void GameScene::createMiniMap() {
    hud.miniMap = uiLayer->add(makeSprite("test/mini_map.png"), standingOnCanvas({visibleSize.width / 2, 0}));
    // The markers are children of the map, so their positions are in the map's own units and they
    // move with it.
    const auto addMarker = [this](std::string_view image) { return hud.miniMap->add(makeSprite(image)); };
    for (int index = 0; index < playersPerSide; ++index) {
        home().miniMarkers.push_back(addMarker("test/mini_player1.png"));
        away().miniMarkers.push_back(addMarker("test/mini_player2.png"));
    }
    hud.miniBall = addMarker("test/mini_ball.png");
    hud.miniReferee = addMarker("test/mini_referee.png");
    // Makes one marker for each intruder that is to come, whatever its kind. `setminiMap` hands
    // them out later in a fixed order.
    hud.intruderMiniMarkers.resize(intruders.counts.total());
    for (Shared<Sprite>& marker : hud.intruderMiniMarkers) marker = addMarker("test/mini_referee.png");
}

void GameScene::setminiMap() {
    const Size map = hud.miniMap->size();
    // Turns a place on the pitch into the same share of the map: a quarter of the world's width on
    // a map 200 wide gives x 50. Points outside the world stick to the edge.
    const auto mark = [map](Sprite& marker, Vec2 point) {
        // A ball that has gone out may roll on beyond the stadium.
        marker.setPosition({std::clamp(point.x / World.width, 0.0f, 1.0f) * map.width,
                            std::clamp(point.y / World.height, 0.0f, 1.0f) * map.height});
    };
    for (const Side& side : sides) {
        // Markers are found by the player's index, so indexes must run from 0 to `playersPerSide`
        // - 1 within a side.
        for (const Player& player : side.players) mark(*side.miniMarkers[player.index], player.position());
    }
    mark(*hud.miniBall, ballGround());
    mark(*hud.miniReferee, referee->position());

    // One iterator runs on through the four lists. Together they must not hold more figures than
    // `intruders.counts.total()`, since the end is not tested.
    auto marker = hud.intruderMiniMarkers.begin();
    for (const Figures* kind : {&intruders.cyclists, &intruders.drunkards, &intruders.dogs, &intruders.wastebaskets}) {
        for (const Player& intruder : *kind) mark(**marker++, intruder.position());
    }
}

void GameScene::createHints() {
    hud.fastForwardIcon = addUnlit(*uiLayer, "ui/fastforward.png", visibleSize.centre(), Anchor::Centre, 0);

    // The four hints share one place, so they would cover each other if shown together.
    const auto addHint = [this](std::string_view image) {
        return addUnlit(*uiLayer, image, {640, visibleSize.height - 186}, Anchor::Bottom, UiDepth::Banners);
    };
    // With two humans the banners name the first and second player; otherwise they tell the
    // player's turn from the enemy's.
    home().turnBanner = addHint(isTwoPlayer() ? "test/intext_1pturn.png" : "test/intext_playerturn.png");
    away().turnBanner = addHint(isTwoPlayer() ? "test/intext_2pturn.png" : "test/intext_enemyturn.png");
    hud.cancelHint = addHint("test/intext_cancel.png");
    hud.wrongWayHint = addHint("tutorial/tutotext_wrong.png");
}

// The two areas are centred 320 units to either side of x 640, the middle line of the hints, and
// lie above the banners.
void GameScene::createTouchAreas() {
    const auto addArea = [this](std::string_view image, float x) {
        return addUnlit(*uiLayer, image, {x, visibleSize.height / 2}, Anchor::Centre, UiDepth::TouchAreas);
    };
    hud.wrongAreaMark = addArea("ui/intext_x.png", 0);
    home().areaHint = addArea("ui/1parea.png", 320);
    away().areaHint = addArea("ui/2parea.png", 960);
}

} // namespace kickvolt
