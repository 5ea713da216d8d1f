/*
 * Carries one breakable thing through its life on the field. reset() ties it to a record, which it
 * keeps because speed and path are read again at each leg of the walk. Contacts lower its life or
 * light its flame, and a destroyed item queues recycle(). The flame, glint and life bar are handed
 * over after reset() and let go in recycle().
 */
#include "game/battle/items/CItem.h"

#include "game/battle/Field.h"
#include "game/battle/effects/CBurning.h"
#include "game/battle/effects/CEffectFollow.h"
#include "game/battle/magic/CMagic.h"
#include "game/platform/CSoundFactory.h"
#include "libQel/action/CCallInstant.h"

namespace act = engine::act;

namespace {

// Magic of these types passes without any effect: onContactBegan() asks this before it looks at
// damage or fire.
bool sparesItems(MagicType type) {
    using enum MagicType;
    return type == ReviveBlast || type == RedSkill || type == BlackSkill || type == GreenSkill;
}

bool setsItemsAlight(MagicType type) {
    using enum MagicType;
    return type == RedShot || type == BlueShot || type == FireBombExplosion ||
           type == FireRainExplosion || type == NuclearExplosion;
}

} // namespace

std::string CItem::getFileName(int type) {
    return frameName("item_", type);
}

bool CItem::init(qel::CPhysicsLayer* layer, const CDataItem& record) {
    if (!initBody(layer, getFileName(record.getType()),
                  {kItemTag, Side::Foes, qel::ShapeType::Box, {0.3f, 0.6f}, {}}))
        return false;
    listenMoved(this, &CItem::onMoved);
    return true;
}

void CItem::reset(CDataItem& record) {
    m_pRecord = &record;
    setFrameByName(getFileName(record.getType()));
    resetTarget(record.getHp(), record.getGold(), record.getDiamont());

    const WayPoints* path = record.getWayPointArray();
    // The path's first point serves as the start only when the record names none.
    const bool startsOnPath = record.getStartPosition() == PointNull && path && !path->empty();
    launch(startsOnPath ? path->front() : record.getStartPosition());
    // Point 0 is where an item without a start of its own has just been put, so the walk heads for
    // point 1.
    m_iWayPoint = 1;
    followWayPoint();
}

void CItem::setBurning(CBurning* burning) {
    m_pBurning = burning;
    place(burning, getBottom() + CBurning::kOffset);
}

void CItem::setEffectLight(CEffectFollow* light) {
    constexpr float kLightScale = 0.6f;
    m_pEffectLight = light;
    if (!light)
        return;
    light->setPosition(getTop());
    light->setScale(kLightScale);
    light->run();
}

void CItem::onMoved() {
    place(m_pPowerBar, getTop());
    place(m_pBurning, getBottom() + CBurning::kOffset);
}

engine::Vec2 CItem::nextWayPoint() const {
    const WayPoints* path = m_pRecord->getWayPointArray();
    return path && m_iWayPoint < path->size() ? (*path)[m_iWayPoint] : PointNull;
}

// Walks one leg, then calls itself through the action that ends it, until nextWayPoint() gives
// PointNull. A leg of 300 points at speed 60 takes 5 seconds. The time is measured to the exact
// point, while the item stops a little beside it, and the next leg starts from there.
void CItem::followWayPoint() {
    constexpr int kJitter = 10;
    const engine::Vec2 target = nextWayPoint();
    if (target == PointNull)
        return;
    ++m_iWayPoint;
    const float seconds = getPosition().distanceTo(target) / m_pRecord->getSpeed();
    runAction(act::sequence({act::moveTo(seconds, target + randomOffset(kJitter, kJitter)),
                             qel::CCallInstant::create(this, &CItem::followWayPoint)}));
}

void CItem::onContactBegan(const qel::CPhysicsSprite& other) {
    const auto* magic = dynamic_cast<const CMagic*>(&other);
    if (other.getTag() == kHeroTag) {
        setHp(kMinHp);
    } else if (magic && !sparesItems(magic->getMagicType())) {
        // Magic without attack takes no life but can still light the flame below.
        if (magic->getAttack() > 0.0f)
            minusHp(magic->getAttack());
        if (m_pBurning && setsItemsAlight(magic->getMagicType()))
            m_pBurning->run();
    }
    // Two hits in one step ask twice, but parking drops the second call.
    if (isDestroyed())
        runAction(qel::CCallInstant::create(this, &CItem::recycle));
}

void CItem::recycle() {
    CSoundFactory::playEffect(sound::kItemDisappear);
    // Must come before park(): the factory's listener reads the item's position to place the
    // smoke.
    m_disappearListener(this);
    detach(m_pPowerBar, m_pBurning, m_pEffectLight);
    park();
}
