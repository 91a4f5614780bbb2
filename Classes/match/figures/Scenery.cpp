/*
 * Builds the setting on two layers: the stadium and its goals go on the field, the placard, league
 * name and confetti on a screen's layer. `addStadium` walks a table of goal pieces and returns
 * their sprites indexed by `GoalPiece`, whatever the order of the table. The confetti needs no
 * further calls, as each piece removes itself after its fall.
 */
#include "figures/Scenery.h"

#include "engine/Director.h"
#include "engine/Random.h"
#include "figures/World.h"
#include "widgets/Layout.h"

namespace kickvolt {
namespace {

constexpr int DayStadiums = 4;
constexpr int ConfettiPieces = 180;

// These values become the numbers in the goalpost file names, so reordering them would swap the
// pictures.
enum GoalImage { Crossbar = 1, NearPost, Floor, FarPost };

struct PiecePlan {
    GoalPiece piece;
    GoalImage image;
    Vec2 corner; ///< On the goal line, in pitch units.
};

/// Pieces of equal depth draw in this order.
constexpr PiecePlan GoalPlan[] = {
    {RightCrossbar, Crossbar, {1512, 448}}, {RightFarPost, FarPost, {1512, 537}},
    {RightNearPost, NearPost, {1512, 404}}, {RightGoalFloor, Floor, {1512, 404}},
    {LeftCrossbar, Crossbar, {108, 448}},   {LeftNearPost, NearPost, {108, 404}},
    {LeftFarPost, FarPost, {108, 537}},     {LeftGoalFloor, Floor, {108, 404}},
};

void addConfetti(Node& layer, int number) {
    const Size canvas = canvasSize();
    const float x = randomInt(1, 1278);
    const float scale = randomInt(1, 2);
    const float turnTime = randomReal(0.5f, 1);
    const float wait = randomReal(0.5f, 3);
    const float fallTime = randomReal(0.5f, 1.5f);

    // The three images come in runs of 30: piece 95 gives 95 / 30 = 3, then 3 % 3 + 1 = 1.
    const auto piece = layer.add(makeSprite(format("ui/pollen%d.png", number / 30 % 3 + 1)),
                                 {.at = {x, canvas.height + 40}, .scale = scale, .z = 2});
    piece->run(act::forever(act::rotateBy(turnTime, number % 2 == 0 ? -360 : 360)));
    // From 40 above the top edge, a fall of the height plus 80 ends 40 below the bottom. The spin
    // never finishes, so this sequence is what ends the piece, after 4.5 seconds at most.
    piece->run(act::sequence({act::delay(wait), act::moveBy(fallTime, {0, -(canvas.height + 80)}), act::removeSelf()}));
}

} // namespace

bool isNightStadium(int stadium) {
    return stadium > DayStadiums;
}

GoalPosts addStadium(Node& field, int stadium, FarPosts farPosts) {
    field.add(makeSprite(format("test/stadium%d.png", stadium)), {.anchor = Anchor::BottomLeft, .scale = pixelScale});

    GoalPosts posts;
    for (const auto& [piece, image, corner] : GoalPlan) {
        // Both goals share one set of pictures. The left one is mirrored and anchored by its right
        // edge, so that each goal extends outward from its goal line.
        const bool left = corner.x < PitchSize.width / 2;
        const Vec2 at = toWorld(corner.x, corner.y);
        const int number = image == FarPost && farPosts == FarPosts::LikeNearPosts ? NearPost : image;
        const std::string file =
            format(isNightStadium(stadium) ? "test/goalpost%dn.png" : "test/goalpost%d.png", number);
        posts[piece] = field.add(makeSprite(file), {.at = at,
                                                    .anchor = left ? Anchor::BottomRight : Anchor::BottomLeft,
                                                    .scale = pixelScale,
                                                    .z = image == Floor ? FlatDepth : depthAt(at.y)});
        posts[piece]->setFlippedX(left);
    }
    return posts;
}

void addChampionsWelcome(Node& layer, std::string_view leagueName) {
    const float top = canvasSize().height;
    layer.add(makeSprite("ui/placard.png"), onCanvas({0, top - 240}));
    layer.add(makeText(leagueName, 19, Black), standingOnCanvas({640, top - 100}, 1));
    for (int number = 0; number < ConfettiPieces; ++number) addConfetti(layer, number);
}

Action prizePop() {
    // The scales are absolute, not factors, so the label ends at 4 whatever scale it had before.
    return act::sequence({act::scaleTo(0.25f, 5), act::scaleTo(0.25f, 4)});
}

} // namespace kickvolt
