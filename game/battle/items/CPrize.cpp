/*
 * Shows a pickup in an animated bubble and pays out when it is tapped. init() ends in reset(),
 * which starts the bubble and makes it touchable; being touchable is also what marks it as active.
 * A tap that ends inside switches touch off, starts the flight and grants the reward at once, so
 * the payment does not wait for the flight. recycle() then hides it.
 */
#include "game/battle/items/CPrize.h"

#include "game/battle/Field.h"
#include "game/battle/Frames.h"
#include "game/data/CDataUser.h"
#include "game/data/Global.h"
#include "game/platform/CSoundFactory.h"
#include "libQel/action/CCallInstant.h"
#include "libQel/event/CEventBus.h"

namespace act = engine::act;
using qel::CEventBus;

namespace {

constexpr const char* kBubbleStem = "common_";

struct PrizeKind {
    const char* picture;
    /// Who gains an advance point. The pickups that are for no dragon pulse.
    DragonId dragon = DragonId::None;
};

/// In the order of PrizeType.
constexpr PrizeKind kKinds[] = {
    {"fire.png"},
    {"nirvana.png"},
    {"prize.png"},
    {"red.png", DragonId::Red},
    {"blue.png", DragonId::Blue},
    {"green.png", DragonId::Green},
};

// The type is used directly as an index, so a new PrizeType needs its row at the same place in the
// table. IceCream, for example, is 4 and finds blue.png with DragonId::Blue.
const PrizeKind& kindOf(PrizeType type) {
    return kKinds[static_cast<std::size_t>(type)];
}

void pulse(engine::Node& picture) {
    constexpr float kSmallScale = 0.5f;
    constexpr float kHalfBeatSeconds = 0.5f;
    // Starts at the size where each beat ends, so the loop of one second has no jump.
    picture.setScale(kSmallScale);
    picture.runAction(act::forever(act::sequence(
        {act::scaleTo(kHalfBeatSeconds, 1.0f), act::scaleTo(kHalfBeatSeconds, kSmallScale)})));
}

// Each pickup adds one step of power up to 2, and sets the time anew instead of adding to it: with
// 4 seconds left it becomes 15, not 19. The event makes the fore layer watch that time.
void grantPower() {
    constexpr int kMostPower = 2;
    constexpr float kPowerSeconds = 15.0f;
    Global& global = *Global::sharedCenter();
    global.m_iBulletPower = std::min(global.m_iBulletPower + 1, kMostPower);
    global.m_fPowerTime = kPowerSeconds;
    CEventBus::fireEvent(event::kBulletEffect);
}

void grantNirvana() {
    constexpr int kMostCharges = 3;
    const int charges = CDataUser::getCurDragonNirvanaCount();
    // At three charges the pickup is used up without any gain, and no reload is announced.
    if (charges >= kMostCharges)
        return;
    CDataUser::setCurDragonNirvanaCount(charges + 1);
    CEventBus::fireEvent(event::kReloadMagic);
}

void grantAdvancePoint(DragonId dragon) {
    CDataUser::plusAdvanceNumber(dragon, 1);
    auto* data = qel::CEventData::create();
    data->setInt(event::key::kCream, static_cast<int>(dragon));
    CEventBus::fireEvent(event::kCreamEffect, data);
}

} // namespace

bool CPrize::init(PrizeType type, engine::Vec2 point) {
    constexpr engine::Vec2 kBubbleCenter{52.0f, 52.0f};
    // Ahead of the battle layer, which must not fire at a pickup, and behind the dialogs.
    constexpr int kTouchPriority = -2500;

    m_pPicture = qel::CSprite::createWithSpriteFrameName(kindOf(type).picture);
    if (!m_pPicture || !CSprite::init(frameName(kBubbleStem, kFirstFrame)))
        return false;
    m_eType = type;
    m_pPicture->setPosition(kBubbleCenter);
    addChild(m_pPicture);

    setTouchMode(qel::TouchMode::Swallow);
    setTouchPriority(kTouchPriority, true, true);
    listenTouchEnded(this, &CPrize::onTouchEnded);
    // Last, because it needs both the type and the picture to decide on the pulse.
    reset(point);
    return true;
}

void CPrize::reset(engine::Vec2 point) {
    constexpr int kLastFrame = 10010;
    constexpr float kFrameSeconds = 0.05f;
    // Otherwise a second call would run another bubble loop on top of the first.
    stopEverything();
    setPosition(point);
    setVisible(true);
    setTouchEnabled(true);
    runAction(act::forever(animateFrames(kBubbleStem, kFirstFrame, kLastFrame, kFrameSeconds)));
    if (kindOf(m_eType).dragon == DragonId::None)
        pulse(*m_pPicture);
}

void CPrize::onTouchEnded(qel::CSprite*, const engine::Touch& touch) {
    // A finger that slides off before it lifts leaves the pickup waiting.
    if (!isTouchInside(touch))
        return;
    // It pays once: this also lets go of any other finger that is on it.
    setTouchEnabled(false);
    CSoundFactory::playEffect(sound::kPickUp);
    stopAllActions();
    runAction(act::sequence({flyAway(), qel::CCallInstant::create(this, &CPrize::recycle)}));
    grant();
}

// The box only lingers for half a second. The others fly at a mean of 1000 points a second, so 400
// points take 0.4 seconds: a skill charge goes to the skill button, the rest to the dragon.
engine::Action* CPrize::flyAway() const {
    constexpr float kBoxLingerSeconds = 0.5f;
    constexpr float kPointsPerSecond = 1000.0f;
    if (m_eType == PrizeType::Prize)
        return act::wait(kBoxLingerSeconds);
    const engine::Vec2 home = m_eType == PrizeType::Nirvana ? skillButtonPlace() : dragonPlace();
    return act::easeSineIn(act::moveTo(getPosition().distanceTo(home) / kPointsPerSecond, home));
}

void CPrize::grant() const {
    if (m_eType == PrizeType::Power)
        grantPower();
    else if (m_eType == PrizeType::Nirvana)
        grantNirvana();
    else if (m_eType == PrizeType::Prize)
        CEventBus::fireEvent(event::kGamePrize);
    else
        grantAdvancePoint(kindOf(m_eType).dragon);
}

void CPrize::recycle() {
    stopEverything();
    setTouchEnabled(false);
    setVisible(false);
}
