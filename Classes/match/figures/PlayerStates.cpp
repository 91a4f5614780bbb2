// A figure's states, and what they do to its stamina.

#include "figures/Player.h"
#include "foundation/GameData.h"
#include "widgets/Layout.h"

#include <algorithm>
#include <utility>

namespace kickvolt {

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
    case AniKick: exitAfter(timeUnit * 5, AniRun); break;
    case AniDrawing: exitAfter(timeUnit * 4, AniRun); break;
    case AniStandUp: exitAfter(timeUnit * 2, resumeState); break;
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

    const float seconds = knockTimeUnit * 3;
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
    knockDistance = static_cast<int>(attackerPower / 2);
    knockTimeUnit = attackerPower / 500;

    const int tierGap = attackerTier - tier;
    const int keeperBlow = hitPower / 5 + tierGap;
    hitDamage =
        type == GK ? static_cast<int>(keeperBlow * g_BallData[ballKind].keeperHitFactor) : hitPower / 30 + tierGap;
    hitDamage = std::max(hitDamage, 1);
}

void Player::GKball() {
    const float cost = (power * 5 + 1000) / (power + 10) * 0.6f;
    body->add(makeStaminaLabel(format("-%.0f", cost)), {.at = body->size().centre(), .scale = 0.5f});
    changeStamina(-cost);
}

void Player::HealStamina(Heal kind) {
    changeStamina(maxStamina * (kind == HealBreak ? 0.3f : 0.5f));
    // A gentler pace of its own, until the figure next stands idle or is hit.
    moveSpeed = (speed + 1) / (speed + 10) * (stamina / maxStamina) * 2.5f * (toWorld(20) / FramesPerSecond);
}

void Player::changeStamina(float change) {
    stamina = std::clamp(stamina + change, maxStamina / 5, maxStamina);
    if (isFootballer()) gaugeBar->run(act::progressTo(0.5f, stamina * 100 / maxStamina));
    refreshMoveSpeed();
}

void Player::refreshMoveSpeed() {
    moveSpeed = GameData::setMoveSpeed(speed, stamina, maxStamina);
}

} // namespace kickvolt
