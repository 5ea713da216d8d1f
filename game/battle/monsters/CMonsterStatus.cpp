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

// Zero or less turns into 1, so a speed factor cannot stop or reverse a monster, and a poison
// without a value still costs 1 hp per second: 0.7 stays 0.7, while 0 becomes 1.
float positiveOrOne(float value) {
    return value > 0.0f ? value : 1.0f;
}

void runIfAttached(CEffectFollow* effect) {
    if (effect)
        effect->run();
}

void stopIfAttached(CEffectFollow* effect) {
    if (effect)
        effect->stop();
}

} // namespace

void CMonster::onContactBegan(const qel::CPhysicsSprite& other) {
    if (other.getTag() == kHeroTag) {
        m_eState = MonsterState::Forfeit;
        setHp(kMinHp);
    } else if (const auto* magic = dynamic_cast<const CMagic*>(&other)) {
        // Set before suffer and minusHp: suffer may replace it with Forfeit, and
        // CMonsterFactory::onMonsterDisappear reads it to decide on a prize. It outlasts the hit,
        // so a later death by poison can still count as a kill by magic.
        m_eState = MonsterState::HitByMagic;
        suffer(*magic);
        if (magic->getAttack() > 0.0f)
            minusHp(magic->getAttack());
        if (isSpecialMonster(getId()))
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
        runIfAttached(m_pEffectBurning);
        hit(kHitSeconds);
        // slow takes any positive factor; here 2.0 makes the monster run at double speed for 3
        // seconds.
        if (isEnragedByShots(getId()))
            slow(kRageSeconds, kRageSpeedFactor);
        break;
    case IceSpear:
    case IceBombExplosion:
        // Unlike the skills below, each new hit starts the countdown again and replaces the
        // factor.
        slow(seconds, value);
        break;
    case PoisonBall:
    case PoisonSpear:
    case PoisonBombExplosion:
        poison(seconds, value);
        break;
    case FireRainExplosion:
        runIfAttached(m_pEffectBurning);
        break;
    case ReviveBlast:
        // Replaces the HitByMagic set by onContactBegan, so that this blast brings no prize event.
        m_eState = MonsterState::Forfeit;
        break;

    // A skill sends many blasts, of which only the first takes hold.
    case BlueSkill:
        // A slow that an IceSpear started blocks this too; its countdown and factor stay as they
        // are.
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
    hold(m_status.hit, seconds);
}

void CMonster::stop(float seconds) {
    hold(m_status.stop, seconds);
}

void CMonster::freeze(float seconds) {
    hold(m_status.freeze, seconds);
    setFrameByName(getFileName(getId(), kFrozenFrame));
}

// Hit, stop and freeze each keep a countdown of their own, so one can end while another still
// holds. The animation is run again after each change so that it follows them.
void CMonster::hold(Countdown& reason, float seconds) {
    reason.start(seconds);
    runAnimateAction();
}

void CMonster::release(Countdown& reason) {
    reason = {};
    runAnimateAction();
}

void CMonster::slow(float seconds, float speedFactor) {
    m_status.slow.start(seconds);
    setSlowEffectValue(speedFactor);
    runAnimateAction();
}

void CMonster::unslow() {
    m_status.slow = {};
    setSlowEffectValue(1.0f);
    runAnimateAction();
}

// Leaves the animation alone, since this poison changes hp and not speed.
void CMonster::poison(float seconds, float damagePerSecond) {
    m_status.poison.start(seconds);
    setPoisonEffectValue(damagePerSecond);
    runIfAttached(m_pEffectPoison);
}

void CMonster::unpoison() {
    m_status.poison = {};
    stopIfAttached(m_pEffectPoison);
}

void CMonster::poisonslow(float seconds, float damagePerSecond) {
    m_status.poisonSlow.start(seconds);
    setPoisonSlowEffectValue(damagePerSecond);
    // Shares the speedFactor field with slow, so the later of the two sets the pace.
    setSlowEffectValue(kPoisonSlowSpeedFactor);
    runIfAttached(m_pEffectPoisonSlow);
    runAnimateAction();
}

void CMonster::unpoisonslow() {
    m_status.poisonSlow = {};
    setSlowEffectValue(1.0f);
    stopIfAttached(m_pEffectPoisonSlow);
    runAnimateAction();
}

void CMonster::setSlowEffectValue(float speedFactor) {
    m_status.speedFactor = positiveOrOne(speedFactor);
}

void CMonster::setPoisonEffectValue(float damagePerSecond) {
    m_status.poison.damagePerSecond = positiveOrOne(damagePerSecond);
}

void CMonster::setPoisonSlowEffectValue(float damagePerSecond) {
    m_status.poisonSlow.damagePerSecond = positiveOrOne(damagePerSecond);
}

// Counts down but does not switch itself off; the caller does that through release, unslow and
// their like. With 0.08 left and steps of 0.05 it gives false at 0.03 and true at -0.02.
bool CMonster::Countdown::runsOut(float seconds) {
    if (!isOn)
        return false;
    secondsLeft -= seconds;
    return secondsLeft <= 0.0f;
}

engine::Rgb CMonster::refreshStatus(float seconds) {
    const bool wasSlow = getIsSlow();
    const bool wasFrozen = getIsFreeze();
    // Read before the countdowns move, so a hit shorter than one step still shows: with 0.08 left
    // and a step of 0.1 the hold is released in this call, yet the hot tint is returned.
    const bool wasHit = getIsHit();
    if (m_status.slow.runsOut(seconds))
        unslow();
    for (Countdown* reason : {&m_status.freeze, &m_status.stop, &m_status.hit}) {
        if (reason->runsOut(seconds))
            release(*reason);
    }

    if (wasHit)
        return kHotTint;
    // Hit outranks freeze and freeze outranks slow, so a frozen monster is white even while
    // slowed.
    if (wasFrozen || !wasSlow)
        return engine::kWhite;
    return m_status.speedFactor > 1.0f ? kHotTint : kColdTint;
}

void CMonster::refreshPoisons(float seconds) {
    // The countdowns come first, so the step in which a poison runs out costs no hp for it.
    if (m_status.poison.runsOut(seconds))
        unpoison();
    if (m_status.poisonSlow.runsOut(seconds))
        unpoisonslow();
    for (const Poison* poison : {&m_status.poison, &m_status.poisonSlow}) {
        // Scaled by the step's length: 50 per second over 0.02 seconds takes 1 hp. With both
        // poisons on, both are taken.
        if (poison->isOn)
            minusHp(seconds * poison->damagePerSecond);
    }
}
