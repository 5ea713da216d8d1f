/*
 * Runs the player's dragon from its rise onto the field to its removal. reset() must come before
 * the first contact, because it sets the full life and starts the rise that shake() later asks
 * about. Every change of life goes through setHp(), which clamps it, copies it to CDataUser and
 * announces it on the event bus. A contact takes life, and once none is left it queues recycle(),
 * which tells the listener, lets go of the flame and parks the body.
 */
#include "game/battle/hero/CHero.h"

#include "engine/core/Log.h"
#include "game/battle/Field.h"
#include "game/battle/Frames.h"
#include "game/battle/effects/CBurning.h"
#include "game/battle/monsters/CMonster.h"
#include "game/data/CDataApp.h"
#include "game/data/CDataUser.h"
#include "libQel/action/CCallInstant.h"
#include "libQel/action/CShake.h"
#include "libQel/common/CPoint.h"
#include "libQel/event/CEventBus.h"

namespace act = engine::act;

namespace {

/// Of the wingbeat, for each dragon.
constexpr std::array kLastFrames{10014, 10013, 10012, 10011};
constexpr float kFrameSeconds = 0.08f;
constexpr engine::Vec2 kPivot{0.5f, 0.65f};

constexpr engine::Vec2 kRise{0.0f, 200.0f};
constexpr float kRiseSeconds = 0.2f;
constexpr float kShakeSeconds = 0.5f;
constexpr float kShakeAmplitude = 5.0f;

std::string frameStemOf(DragonId dragon) {
    return "dragon_" + std::to_string(static_cast<int>(dragon));
}

} // namespace

std::string CHero::getFileName(DragonId dragon, int frame) {
    return frameName(frameStemOf(dragon), frame);
}

bool CHero::init(qel::CPhysicsLayer* layer) {
    const DragonId dragon = CDataUser::getCurrentDragon();
    if (!initBody(layer, getFileName(dragon, kFirstFrame),
                  {kHeroTag, Side::Dragon, qel::ShapeType::Circle, {0.5f, 0.5f}, {}}))
        return false;

    // Kept in a member because reset() stops all actions and then runs this same wingbeat again.
    // The last frame differs by dragon: index 1 ends at 10013.
    m_pFlap = act::forever(animateFrames(frameStemOf(dragon), kFirstFrame,
                                         kLastFrames[indexOf(dragon)], kFrameSeconds));
    // Without the owned magic the factor stays 1, so damage counts in full.
    if (const CDataMagic* row = CDataApp::getOwnedMagic(MagicType::DragonDefence))
        m_fDefence = row->getEffectValue();

    // A touch on the dragon itself is swallowed, and so does not fire.
    setTouchMode(qel::TouchMode::Swallow);
    setTouchEnabled(true);
    listenMoved(this, &CHero::onMoved);
    setAnchor(kPivot);
    return true;
}

void CHero::onEnter() {
    CBattleBody::onEnter();
    refreshPowerBar();
}

// Old actions go first, or a revive would flap twice. The maximum must be set before setHp(),
// which clamps to it: with an old maximum of 100 and a base of 150, the dragon would start at 100.
void CHero::reset() {
    stopAllActions();
    launch(dragonPlace() - kRise);
    setRotation(0.0f);
    m_bIsDisappear = false;
    m_fMaxHp = CDataUser::getHeroBaseHp();
    setHp(m_fMaxHp);
    runAction(m_pFlap);
    m_pRise = runAction(act::easeSineOut(act::moveTo(kRiseSeconds, dragonPlace())));
}

// The flag is set here too, for a call that no contact led to, so that a later contact at zero
// life does not queue a second recycling.
void CHero::recycle() {
    m_disappearListener(this);
    detach(m_pBurning);
    m_bIsDisappear = true;
    park();
}

void CHero::fire(engine::Vec2 from, engine::Vec2 to) {
    setRotation(rotationFacing(to - from));
}

void CHero::onFire(const qel::CEventData* data) {
    const auto* from = data ? data->get<qel::CPoint>(event::key::kFireStart) : nullptr;
    const auto* to = data ? data->get<qel::CPoint>(event::key::kFireEnd) : nullptr;
    if (from && to)
        fire(from->point, to->point);
}

void CHero::setBurning(CBurning* burning) {
    m_pBurning = burning;
    onMoved();
}

void CHero::onMoved() {
    place(m_pBurning, getBottom() + CBurning::kOffset);
}

// Only monsters hurt, but the life is checked at any contact, so a life that setHp() emptied
// elsewhere is noticed here. Shake and recycling are queued as actions rather than run inside the
// contact callback.
void CHero::onContactBegan(const qel::CPhysicsSprite& other) {
    engine::log::info("[CHero::onContactBegan] %d -- %d", getTag(), other.getTag());
    if (const auto* monster = dynamic_cast<const CMonster*>(&other)) {
        minusHp(monster->getDamage());
        qel::CEventBus::fireEvent(event::kHeroHurt);
        runAction(qel::CCallInstant::create(this, &CHero::shake));
    }
    // The exact comparison holds because setHp() cuts at exactly 0: life 10 less damage 30 at
    // defence 0.5 gives -5, stored as 0. The flag lets only the first such contact through.
    if (m_fHp == 0.0f && !m_bIsDisappear) {
        m_bIsDisappear = true;
        runAction(qel::CCallInstant::create(this, &CHero::recycle));
        qel::CEventBus::fireEvent(event::kHeroDisappear);
    }
}

void CHero::setHp(float hp) {
    m_fHp = std::max(0.0f, std::min(hp, m_fMaxHp));
    CDataUser::setHeroHp(m_fHp);
    refreshPowerBar();
}

void CHero::refreshPowerBar() const {
    auto* data = qel::CEventData::create();
    data->setFloat(event::key::kHeroHp, m_fHp);
    qel::CEventBus::fireEvent(event::kHeroHpReload, data);
}

void CHero::shake() {
    // A shake ends where it began, so it must begin at the dragon's place: not in the middle of
    // another shake, nor of the rise.
    stopAction(m_pShake);
    // During the rise the wait is its whole length, which covers whatever part of it remains.
    m_pShake = runAction(act::sequence({act::wait(m_pRise->isRunning() ? kRiseSeconds : 0.0f),
                                        qel::CShake::create(kShakeSeconds, kShakeAmplitude)}));
}
