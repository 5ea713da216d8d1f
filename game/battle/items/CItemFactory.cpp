/*
 * Sets up items from level records, each with a flame, a life bar and a glint from the factories
 * it holds as children. When an item breaks, it puts smoke at that place and passes the news on to
 * its own listener.
 */
#include "game/battle/items/CItemFactory.h"

#include "game/battle/Field.h"
#include "game/battle/effects/CEffectFactory.h"

bool CItemFactory::init(qel::CPhysicsLayer* layer) {
    m_pBatch = engine::SpriteBatch::create("image/item.png");
    m_pBurnings = CBurningFactory::create();
    m_pPowerBars = CPowerBarFactory::create();
    m_pSmoke = CExplosionFactory::create();
    m_pLights = CEffectFollowFactory::create();
    return CPhysicsNode::init(layer) &&
           addAll(*this, {m_pBatch, m_pBurnings, m_pPowerBars, m_pSmoke, m_pLights});
}

void CItemFactory::load(const CDataLevel::Items& records) {
    for (CDataItem* record : records)
        fire(*record);
}

void CItemFactory::generate(CDataItem& record) {
    // The captured pointer holds on to the record until the timer fires.
    runAction(callAfter(record.getTime(), [this, kept = engine::Ptr(&record)] { fire(*kept); }));
}

void CItemFactory::fire(CDataItem& record) {
    if (!getParent()) {
        engine::log::error("[CItemFactory::fire] s_pParent be NULL");
        return;
    }
    CItem* item = takeOrMake(m_items, *m_pBatch, getPhysicsLayer(), record);
    if (!item)
        return;
    item->listenDisappear({this, &CItemFactory::onItemDisappear});
    // Comes before the flame is handed over, since setBurning() places it by the item's position
    // at that moment.
    item->reset(record);
    item->setBurning(m_pBurnings->generate());
    item->setPowerBar(m_pPowerBars->generate(record.getHp(), 0.0f));
    item->setEffectLight(m_pLights->generate(effect::kLight));
}

void CItemFactory::onItemDisappear(CItem* item) {
    m_pSmoke->generate(item->getPosition());
    m_disappearListener(item);
}
