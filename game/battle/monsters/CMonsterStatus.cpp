// What magic does to a monster, and how it wears off.

#include "game/battle/monsters/CMonster.h"

#include "game/battle/Field.h"
#include "game/battle/effects/CEffectFollow.h"
#include "game/battle/magic/CMagic.h"
#include "game/battle/monsters/MonsterKinds.h"
#include "game/data/SaveData.h"

namespace {

constexpr float kHitSeconds = 0.08f;
constexpr float kRageSeconds = 3.0f;
constexpr float kRageSpeedFactor = 2.0f;
constexpr float kPoisonSlowSpeedFactor = 0.7f;
constexpr int kFrozenFrame = 0;

constexpr engine::Rgb kHotTint{244, 142, 138};
constexpr engine::Rgb kColdTint{83, 191, 218};

/// An effect that the magic table gives no strength still has some.
float positiveOrOne(float value) {
    return value > 0.0f ? value : 1.0f;
}

void runIfAttached(CEffectFollow* effect) {
    if (effect)
        effect->run();
}

} // namespace

void CMonster::onContactBegan(const qel::CPhysicsSprite& other) {
    if (other.getTag() == kHeroTag) {
        m_eState = MonsterState::Forfeit;
        setHp(kMinHp);
    } else if (const auto* magic = dynamic_cast<const CMagic*>(&other)) {
        m_eState = MonsterState::HitByMagic;
        suffer(*magic);
        if (magic->getAttack() > 0.0f)
            minusHp(magic->getAttack());
        if (dropOf(getId()))
            promptOnce(PlayerGuide::LeveloneB, GuideDialogType::SpecialMonster, getPosition());
    }
}

void CMonster::suffer(const CMagic& magic) {
    using enum MagicType;
    const float seconds = magic.getTimeRange();
    const float value = magic.getEffectValue();

    switch (magic.getMagicType()) {
    case RedShot:
    case BlueShot:
    case GreenShot:
    case BlackShot:
    case FireBombExplosion:
        runIfAttached(m_effects.burning);
        hit(kHitSeconds);
        if (isEnragedByShots(getId()))
            slow(kRageSeconds, kRageSpeedFactor);
        break;
    case IceSpear:
    case IceBombExplosion:
        slow(seconds, value);
        break;
    case PoisonBall:
    case PoisonSpear:
    case PoisonBombExplosion:
        poison(seconds, value);
        break;
    case FireRainExplosion:
        runIfAttached(m_effects.burning);
        break;
    case ReviveBlast:
        m_eState = MonsterState::Forfeit;
        break;

    // A skill sends many blasts, of which only the first takes hold.
    case BlueSkill:
        if (!getIsSlow())
            slow(seconds, value);
        break;
    case GreenSkill:
        if (!getIsPoison())
            poison(seconds, value);
        break;
    case BlackSkill:
        if (!getIsPoisonSlow())
            poisonslow(seconds, value);
        break;
    default:
        break;
    }
}

void CMonster::hit(float seconds) {
    m_status.hit.start(seconds);
    runAnimateAction();
}

void CMonster::stop(float seconds) {
    m_status.stop.start(seconds);
    runAnimateAction();
}

void CMonster::freeze(float seconds) {
    m_status.freeze.start(seconds);
    runAnimateAction();
    setFrameByName(frameName(m_frameStem, kFrozenFrame));
}

void CMonster::slow(float seconds, float speedFactor) {
    m_status.slow.start(seconds);
    m_status.speedFactor = positiveOrOne(speedFactor);
    runAnimateAction();
}

void CMonster::poison(float seconds, float damagePerSecond) {
    startPoison(m_status.poison, m_effects.poison, seconds, damagePerSecond);
}

void CMonster::poisonslow(float seconds, float damagePerSecond) {
    startPoison(m_status.poisonSlow, m_effects.poisonSlow, seconds, damagePerSecond);
    m_status.speedFactor = kPoisonSlowSpeedFactor;
    runAnimateAction();
}

void CMonster::startPoison(Poison& poison, CEffectFollow* effect, float seconds, float damage) {
    poison.start(seconds);
    poison.damagePerSecond = positiveOrOne(damage);
    runIfAttached(effect);
}

bool CMonster::Countdown::runsOut(float seconds) {
    if (!isOn)
        return false;
    secondsLeft -= seconds;
    isOn = secondsLeft > 0.0f;
    return !isOn;
}

engine::Rgb CMonster::refreshStatus(float seconds) {
    const Status before = m_status;
    if (m_status.slow.runsOut(seconds)) {
        m_status.speedFactor = 1.0f;
        runAnimateAction();
    }
    for (Countdown* hold : {&m_status.freeze, &m_status.stop, &m_status.hit}) {
        if (hold->runsOut(seconds))
            runAnimateAction();
    }

    if (before.hit.isOn)
        return kHotTint;
    if (before.freeze.isOn || !before.slow.isOn)
        return engine::kWhite;
    return before.speedFactor > 1.0f ? kHotTint : kColdTint;
}

void CMonster::refreshPoisons(float seconds) {
    refreshPoison(m_status.poison, m_effects.poison, seconds);
    if (refreshPoison(m_status.poisonSlow, m_effects.poisonSlow, seconds)) {
        m_status.speedFactor = 1.0f;
        runAnimateAction();
    }
}

bool CMonster::refreshPoison(Poison& poison, CEffectFollow* effect, float seconds) {
    const bool runsOut = poison.runsOut(seconds);
    if (poison.isOn)
        minusHp(seconds * poison.damagePerSecond);
    if (runsOut && effect)
        effect->stop();
    return runsOut;
}
