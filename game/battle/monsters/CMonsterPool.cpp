/*
 * Puts the monsters of one depth into a shared sprite batch, taking or making one for each record,
 * and dresses it on every firing with four effects and a life bar from the pool's own factories.
 */
#include "game/battle/monsters/CMonsterPool.h"

#include "game/battle/effects/CEffectFactory.h"

bool CMonsterPool::init(qel::CPhysicsLayer* layer, qel::Listener<CMonster*> disappearListener) {
    m_pLayer = layer;
    m_disappearListener = disappearListener;
    m_pBatch = engine::SpriteBatch::create("image/monster.png");
    m_pSpecials = CEffectFollowFactory::create();
    m_pBurnings = CEffectFollowFactory::create();
    m_pPoisons = CEffectFollowFactory::create();
    m_pPoisonSlows = CEffectFollowFactory::create();
    m_pPowerBars = CPowerBarFactory::create();
    return addAll(*this,
                  {m_pBatch, m_pSpecials, m_pBurnings, m_pPoisons, m_pPoisonSlows, m_pPowerBars});
}

void CMonsterPool::fire(CDataMonster& record) {
    CMonster* monster = takeOrMake(m_monsters, *m_pBatch, m_pLayer, record);
    if (!monster)
        return;
    monster->listenDisappear(m_disappearListener);
    monster->reset(record);
    monster->setEffectBurning(m_pBurnings->generate(effect::kBurning));
    monster->setEffectPoison(m_pPoisons->generate(effect::kPoison));
    monster->setEffectPoisonSlow(m_pPoisonSlows->generate(effect::kPoisonSlow));
    monster->setEffectSpecial(m_pSpecials->generate(effect::kSpecial));
    // The bar takes the hp that the monster has after reset, so reset has to stay ahead of this
    // line.
    monster->setPowerBar(m_pPowerBars->generate(monster->getHp(), 0.0f));
}
