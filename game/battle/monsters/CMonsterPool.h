#pragma once

#include "game/battle/Pooling.h"
#include "game/battle/monsters/CMonster.h"

class CEffectFollowFactory;
class CPowerBarFactory;

/// The monsters that are drawn at one depth of the field, with the effects and life bars that ride
/// on them.
class CMonsterPool : public engine::Node {
public:
    bool init(qel::CPhysicsLayer* layer, qel::Listener<CMonster*> disappearListener);

    /// Sends a monster on its way.
    void fire(CDataMonster& record);
    const Members<CMonster>& getMembers() const { return m_monsters; }

private:
    qel::CPhysicsLayer* m_pLayer = nullptr;
    qel::Listener<CMonster*> m_disappearListener;
    Members<CMonster> m_monsters;
    engine::Node* m_pBatch = nullptr;
    CEffectFollowFactory* m_pSpecials = nullptr;
    CEffectFollowFactory* m_pBurnings = nullptr;
    CEffectFollowFactory* m_pPoisons = nullptr;
    CEffectFollowFactory* m_pPoisonSlows = nullptr;
    CPowerBarFactory* m_pPowerBars = nullptr;
};
