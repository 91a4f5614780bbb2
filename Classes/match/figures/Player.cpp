// How a figure is built and placed.

#include "figures/Player.h"

#include "figures/Roster.h"
#include "foundation/GameData.h"
#include "widgets/Layout.h"

#include <algorithm>

namespace kickvolt {
namespace {

constexpr int ShadowOpacity = 127;
/// Brings the upturned picture's soles to the body's.
constexpr float ShadowLift = 36;
constexpr float BubbleFontSize = 17;

// The texts follow the order of PlayerType from FW to RF. The later kinds get an empty label, so
// the array is never read past its end.
std::string_view roleText(PlayerType type) {
    constexpr std::string_view texts[] = {"FW", "MF", "DF", "GK", "RF"};
    return type <= RF ? texts[type - FW] : "";
}

/// Centred over the feet, in the figure's pixels.
struct Box {
    float rise;
    float width;
    float height;

    Rect above(Vec2 foot) const {
        // Trunk, with a width of 8 and a rise of 6, begins 4 pixels left of the foot and 6 above
        // it, converted to world units.
        return {foot.x - toWorld(width / 2), foot.y + toWorld(rise), toWorld(width), toWorld(height)};
    }
};

constexpr Box Trunk{.rise = 6, .width = 8, .height = 8};
constexpr Box KeepersTrunk{.rise = 6, .width = 12, .height = 12};
// Differs from KeepersTrunk in height alone. setShadow applies this one, while a bare setCheckBox
// leaves the lower one.
constexpr Box TallKeepersTrunk{.rise = 6, .width = 12, .height = 16};
constexpr Box KeepersReach{.rise = 20, .width = 6, .height = 20};

// Parts share the body's bottom left corner, so their pictures line up with the body's picture
// without offsets of their own.
Shared<Sprite> addPart(Node& body, std::string_view image = {}, int z = 0) {
    return body.add(makeSprite(image), {.anchor = Anchor::BottomLeft, .z = z});
}

// Called from the constructor's initialiser list, so the textures are requested before
// createPlayer shows a first frame.
const TextureLoading& filledBank() {
    TextureLoading& bank = TextureLoading::get_instance();
    bank.GameSceneTexLoad();
    return bank;
}

} // namespace

// Slots are filled from the front. With 2 forwards and 3 midfielders, slots 0 and 1 are FW, 2 to 4
// are MF, the rest are DF, and the last of the squad is GK.
PlayerType roleOf(int formation, int slot) {
    const FormationTypeData& lines = g_FormationTypeData[formation];
    if (slot < lines.forwards) return FW;
    if (slot < lines.forwards + lines.midfielders) return MF;
    return slot < SquadSize - 1 ? DF : GK;
}

Player::Player(PlayerType kind, int slot, PlayerTeam side, bool stripedShirt, bool stripedPants)
    : type(kind), index(slot), team(side), textureLoading(filledBank()), shirtStripe(stripedShirt),
      pantsStripe(stripedPants) {
    createPlayer();
}

Player::~Player() {
    // The body may live on in its layer, and its timed exits call back here.
    body->stopActions();
}

// The body needs its first picture before the bubble, the stun effect and the label are added,
// because they are placed by the body's size.
void Player::createPlayer() {
    deriveStats();

    body = placed(makeSprite(), {.anchor = Anchor::Bottom, .scale = pixelScale});
    shadow = placed(makeSprite(), {.anchor = Anchor::Bottom});
    // The body is scaled evenly but the shadow's height is not enlarged, which leaves it a quarter
    // as tall in proportion: a flat, upside-down copy at the feet.
    shadow->setScale({pixelScale, 1});
    shadow->setFlippedY(true);
    shadow->setTint(Black);
    shadow->setOpacity(ShadowOpacity);
    if (type == Wastebasket) {
        body->setImage("hooligan/wastebasket.png");
        shadow->setTexture(body->texture());
    } else {
        if (isFootballer()) dress();
        showFrame(AniIdle, 0);
    }

    // Figures without a boast get no bubble here, so showBubble must not be called on them before
    // say().
    if (const auto boast = boastOf(team, index)) {
        say(*boast, BubbleFontSize);
        showBubble(false);
    }
    createStunEffect();
    // The picture numbers start at 1 and the league's at 0. The trophy is there from the start but
    // stays transparent until a league is won.
    trophy = addPart(*body, format("test/trophy%d.png", keys::selectLeague.get() + 1), 1);
    trophy->setOpacity(Transparent);
    const Size frame = body->size();
    roleLabel = body->add(makeAmount(roleText(type)), {.at = {frame.width / 2, frame.height + 5}, .scale = 0.5f});
    setState(AniIdle);
}

void Player::deriveStats() {
    const BaseStats base = baseStatsOf(team);
    // The three team values are added before the role's factors apply, so all members of a team
    // share one tier. The fraction of the sum is dropped.
    setTier(static_cast<int>(base.power + base.speed + base.stamina));

    const StatusData& role = g_StatusData[type - FW];
    power = base.power * role.powerFactor;
    speed = base.speed * role.speedFactor;
    stamina = maxStamina = base.stamina * role.staminaFactor;
    launchElevation = role.launchElevation;

    // An eighth of a second at the team's own speed, and less for a role that is faster.
    const float runFrameTime = (base.speed + base.speed - speed) / (base.speed * 8);
    // Fractions are cut: an eighth of a second at 60 frames a second would be 7.5 and become 7
    // ticks. A role twice as fast as its team would reach zero, so at least one tick is kept.
    runFrameTicks = std::max(static_cast<int>(runFrameTime * FramesPerSecond), 1);
}

void Player::setTier(int statSum) {
    tier = tierOf(statSum);
}

// The parts are children of the body and follow it without further calls. The members set here
// stay null on a figure that is not dressed, so dyeKit and showGauge need one that is.
void Player::dress() {
    if (team == TeamHome) body->setTint(homeSkinOf(index));
    shirt = addPart(*body);
    pants = addPart(*body);
    const Hair style = hairOf(team, index);
    hair = addPart(*body, format("char/hair%d.png", style.type));
    hair->setTint(style.color);

    gaugeFrame = addPart(*body, "eff/stpgauge_table.png");
    gaugeBar = gaugeFrame->add(std::make_shared<ProgressBar>("eff/stpgauge_bar.png"),
                               {.at = {1, 7}, .anchor = Anchor::BottomLeft});
    gaugeBar->setPercent(100);
}

void Player::createStunEffect() {
    const auto frames = numberedImages(type == Dog ? "hooligan/fx_dogstun%d.png" : "char/fx_stun%d.png", 4);
    stunEffect =
        body->add(makeSprite(frames.front()), {.at = {body->size().width / 2, 0}, .anchor = Anchor::Bottom, .z = 1});
    stunEffect->run(act::forever(act::animate(frames, 0.05f)));
}

void Player::say(std::string_view text, float fontSize) {
    // Removing the old bubble takes its text along. The new one is visible at once, which is why
    // createPlayer hides it afterwards.
    if (bubble) bubble->remove();
    const Size frame = body->size();
    bubble =
        body->add(makeSprite("ui/minitext_bubble.png"), {.at = {frame.width / 2, frame.height + 20}, .scale = 0.5f});
    bubbleText = bubble->add(makeText(text, fontSize, Black),
                             {.at = bubble->size().centre() - Vec2{0, 3}, .anchor = Anchor::Bottom});
}

void Player::showBubble(bool shown) {
    bubble->setVisible(shown);
}

void Player::dyeKit(Color shirtColor, Color pantsColor) {
    shirt->setTint(shirtColor);
    pants->setTint(pantsColor);
}

void Player::showGauge(bool shown) {
    gaugeFrame->setOpacity(shown ? Opaque : Transparent);
    // The bar is the frame's child, yet it gets its opacity on its own, so both have to be set
    // together.
    gaugeBar->setOpacity(shown ? Opaque : Transparent);
}

void Player::addTo(Node& field, Vec2 foot) {
    // Placing comes first, so the shadow and hit box are right when the figure enters the field.
    // Body and shadow are separate children of the field, because they are drawn at different
    // depths.
    moveTo(foot);
    field.add(body, depthAt(foot.y));
    field.add(shadow, FlatDepth);
}

// Use this to move a figure: setting the body's position alone would leave the shadow and hit box
// behind. The drawing depth is not updated here; sortByDepth does that.
void Player::moveTo(Vec2 foot) {
    body->setPosition(foot);
    setShadow(foot);
}

void Player::sortByDepth() {
    body->setZ(depthAt(position().y));
}

void Player::setShadow(Vec2 foot) {
    // The shadow's height is unscaled, so the body's size in pixels can be subtracted directly: a
    // frame of 60 puts it 60 - 36 = 24 below the foot.
    shadow->setPosition({foot.x, foot.y - body->size().height + ShadowLift});
    setCheckBox(foot);
    // Must follow setCheckBox, which would otherwise overwrite the tall box with the lower one.
    if (type == GK) checkBox = TallKeepersTrunk.above(foot);
}

void Player::setCheckBox(Vec2 foot) {
    checkBox = (type == GK ? KeepersTrunk : Trunk).above(foot);
    // A second box for keepers, narrower and higher up: it begins 20 pixels above the foot and
    // reaches to 40.
    if (type == GK) keeperBox = KeepersReach.above(foot);
}

} // namespace kickvolt
