// A figure's states, and what they do to its stamina.

#include "figures/Player.h"
#include "foundation/GameData.h"
#include "widgets/Layout.h"

#include <algorithm>
#include <utility>

namespace kickvolt {
namespace {

/// However often he is hit, a figure keeps this part of his stamina.
constexpr int ExhaustedPart = 5;
// The shares of his full stamina that he gets back.
constexpr float RestAtBreak = 0.3f;
constexpr float RestAfterConceding = 0.5f;

// The attacker's power that it takes for each of these.
constexpr float PowerPerPixelThrown = 2;
constexpr float PowerPerSecondAloft = 500; ///< For each picture of the fall.
constexpr int PowerPerDamage = 30;
constexpr int PowerPerKeeperDamage = 5;

} // namespace

Shared<Label> makeStaminaLabel(std::string_view text) {
    auto label = makeAmount(text, PaleGold);
    label->run(act::sequence({act::delay(1), act::fadeOut(0.5f), act::removeSelf()}));
    return label;
}

void Player::setState(AniState state) {
    stunEffect->setOpacity(Transparent);
    aniCounter = 0;
    const AniState prevState = std::exchange(aniState, state);

    switch (state) {
    case AniIdle:
        nextState = AniRun;
        refreshMoveSpeed();
        break;
    case AniCeremony: refreshMoveSpeed(); break;
    case AniKick: exitAfter(timeUnit * clip::Kick.frames, AniRun); break;
    case AniDrawing: exitAfter(timeUnit * clip::Drawing.frames, AniRun); break;
    case AniStandUp: exitAfter(timeUnit * clip::StandUp.frames, resumeState); break;
    case AniKnockBack:
        resumeState = prevState == AniCeremony || prevState == AniLose ? prevState : AniIdle;
        knockBack();
        break;
    case AniStunned:
        nextState = AniStandUp;
        createHitEffect(knockDirection);
        stunTime = (type == GK ? GameData::DelayDown2 : GameData::DelayDown)(knockDistance, stamina, maxStamina);
        break;
    case AniDrawingHold:
    case AniRun:
    case AniLose: break;
    }
}

void Player::exitAfter(float seconds, AniState following) {
    nextState = following;
    body->after(seconds, [this] { setNextAni(); });
}

void Player::knockBack() {
    nextState = AniStunned;
    setFlip(knockDirection);

    const float seconds = knockTimeUnit * clip::Hit.frames;
    const Vec2 offset{toWorld(knockDirection ? -knockDistance : knockDistance), 0};
    body->run(act::sequence({act::jumpBy(seconds, offset, knockDistance), act::call([this] { setNextAni(); })}));
    shadow->run(act::jumpBy(seconds, offset, -knockDistance));
    changeStamina(-hitDamage);
}

void Player::createHitEffect(bool mirrored) {
    stunEffect->setOpacity(type == Wastebasket ? Transparent : Opaque);
    stunEffect->setFlippedX(mirrored);
}

void Player::setHitFrame(float attackerPower, int attackerTier) {
    const int hitPower = static_cast<int>(attackerPower);
    knockDistance = static_cast<int>(attackerPower / PowerPerPixelThrown);
    knockTimeUnit = attackerPower / PowerPerSecondAloft;

    const int tierGap = attackerTier - tier;
    const int keeperBlow = hitPower / PowerPerKeeperDamage + tierGap;
    hitDamage = type == GK ? static_cast<int>(keeperBlow * g_BallData[ballKind].keeperHitFactor)
                           : hitPower / PowerPerDamage + tierGap;
    hitDamage = std::max(hitDamage, 1);
}

void Player::GKball() {
    // The stronger he is, the less it costs: about 8 at a power of 100, and never less than 3.
    const float cost = (power * 5 + 1000) / (power + 10) * 0.6f;
    body->add(makeStaminaLabel(format("-%.0f", cost)), {.at = body->size().centre(), .scale = 0.5f});
    changeStamina(-cost);
}

void Player::HealStamina(Heal kind) {
    changeStamina(maxStamina * (kind == HealBreak ? RestAtBreak : RestAfterConceding));
    // A gentler pace of its own, until the figure next stands idle or is hit.
    constexpr float Ceiling = 2.5f;
    constexpr float UnitPace = toWorld(20) / FramesPerSecond;
    moveSpeed = (speed + 1) / (speed + 10) * (stamina / maxStamina) * Ceiling * UnitPace;
}

void Player::changeStamina(float change) {
    stamina = std::clamp(stamina + change, maxStamina / ExhaustedPart, maxStamina);
    if (isFootballer()) gaugeBar->run(act::progressTo(0.5f, stamina * 100 / maxStamina));
    refreshMoveSpeed();
}

void Player::refreshMoveSpeed() {
    moveSpeed = GameData::setMoveSpeed(speed, stamina, maxStamina);
}

} // namespace kickvolt
