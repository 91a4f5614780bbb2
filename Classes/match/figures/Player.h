#pragma once

#include "engine/Label.h"
#include "engine/Sprite.h"
#include "figures/TextureLoading.h"
#include "figures/World.h"

namespace kickvolt {

/// The role of a squad slot in a formation.
PlayerType roleOf(int formation, int slot);

/// A loss of stamina, as a number that lingers, fades and removes itself.
Shared<Label> makeStaminaLabel(std::string_view text);

/// One figure on the pitch: a footballer, the referee or an intruder.
///
/// Its owner adds it to a field, moves it, dyes the kit, and each frame adds to
/// `aniCounter` and calls `AniTick`. The short states end by actions on `body`, so stopping those
/// cancels the exit; `setState` never does.
class Player {
public:
    /// The ball leaves the foot half-way through.
    static constexpr float kickTime = 0.5f;
    /// One frame of the timed animations, in seconds.
    static constexpr float timeUnit = 0.1f;

    /// Stats, skin and hair come from what is stored for the match mode. The figure starts idle.
    Player(PlayerType kind, int slot, PlayerTeam side, bool stripedShirt = false, bool stripedPants = false);
    Player(const Player&) = delete;
    Player& operator=(const Player&) = delete;
    ~Player();

    // Place. A foot point is in world units.

    Vec2 position() const { return body->position(); }
    /// Adds the body and the shadow to the layer of the world, and stands the figure there.
    void addTo(Node& field, Vec2 foot);
    /// Moves the body, and the shadow and the boxes with it.
    void moveTo(Vec2 foot);
    /// Puts the shadow and the boxes at a foot point. A keeper's box is taller than after `setCheckBox`.
    void setShadow(Vec2 foot);
    void setCheckBox(Vec2 foot);
    /// Draws him in front of all that stands farther up the pitch.
    void sortByDepth();
    /// Mirrored, the figure faces right.
    void setFlip(bool mirrored);
    void turnTo(Facing way) { setFlip(way == FacingRight); }
    bool isFlipped() const { return body->isFlippedX(); }
    void setRecieve(Facing facing) { recieve = facing; }

    // Look.

    /// Only footballers have a kit, hair and a gauge.
    bool isFootballer() const { return team != TeamNeutral; }
    void dyeKit(Color shirtColor, Color pantsColor);
    void showGauge(bool shown);
    /// Puts a speech bubble over the head, in place of any other.
    void say(std::string_view text, float fontSize);
    void showBubble(bool shown);
    /// Shows one frame of a footballer's animation, whatever his state.
    void showFrame(AniState state, int frame);

    // Animation.

    void setState(AniState state);
    void setNextAni() { setState(nextState); }
    void AniTick();
    /// Shows the stars of a stunned figure.
    void createHitEffect(bool mirrored);

    // Stamina.

    void setTier(int statSum);
    /// Records a hit, for the AniKnockBack that follows.
    void setHitFrame(float attackerPower, int attackerTier);
    /// A keeper pays for a catch.
    void GKball();
    enum Heal { HealBreak = 1, HealConceded };
    void HealStamina(Heal kind);

    const PlayerType type;
    const int index; ///< Within the side, or among the intruders of its kind.
    const PlayerTeam team;

    int tier = 0;
    float power = 0;
    float speed = 0;
    float stamina = 0;
    float maxStamina = 0;
    float launchElevation = 0;
    float moveSpeed = 0; ///< World units a tick.
    int ballKind = 0;    ///< Weighs what a punch costs a keeper.

    AniState aniState = AniDrawingHold;
    AniState nextState = AniDrawingHold; ///< Where the next timed exit leads.
    int aniCounter = 0;                  ///< Half-ticks since the state began.
    int runFrameTicks = 1;               ///< At least 1.
    float stunTime = 0;                  ///< Ticks left to lie; the owner counts them down.
    bool knockDirection = true;          ///< True: thrown to the left.
    int hitDamage = 0;
    Facing recieve = FacingLeft;

    int wanderDir = 0; ///< Which of its two ways a drunkard or a cyclist is crossing: 1 or 2.
    Vec2 wanderTarget;

    Rect checkBox;
    Rect keeperBox; ///< A keeper's reach above his body.

    Shared<Sprite> body;
    Shared<Sprite> shadow;
    Shared<Sprite> shirt;
    Shared<Sprite> pants;
    Shared<Sprite> hair;
    Shared<Label> roleLabel;
    Shared<Sprite> stunEffect;
    Shared<Sprite> trophy;
    Shared<Sprite> bubble; ///< The home figures 1 and 2 start with one, unseen.
    Shared<Label> bubbleText;
    Shared<Sprite> gaugeFrame;
    Shared<ProgressBar> gaugeBar;

private:
    void createPlayer();
    void deriveStats();
    void dress();
    void createStunEffect();

    void knockBack();
    void exitAfter(float seconds, AniState following);
    void changeStamina(float change);
    void refreshMoveSpeed();
    /// The frame to show at this moment of the state, or -1 while the picture stays.
    int dueFrame(int frames) const;
    void placeAttachments();

    const TextureLoading& textureLoading;
    const bool shirtStripe;
    const bool pantsStripe;
    AniState resumeState = AniDrawingHold; ///< Entered after standing up.
    float knockTimeUnit = 0;               ///< A third of the knock-back, in seconds.
    int knockDistance = 0;
    AniState shownState = AniIdle;
    int shownFrame = 0;
};

} // namespace kickvolt
