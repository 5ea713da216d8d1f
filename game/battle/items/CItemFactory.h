#pragma once

#include "game/battle/Pooling.h"
#include "game/battle/items/CItem.h"
#include "game/data/CDataLevel.h"
#include "libQel/physics/CPhysicsNode.h"

class CBurningFactory;
class CEffectFollowFactory;
class CExplosionFactory;
class CPowerBarFactory;

/// One list of a level's items, with their flames, life bars, smoke and glints. Add it to the tree
/// before loading it.
class CItemFactory : public qel::CPhysicsNode {
public:
    static CItemFactory* create(qel::CPhysicsLayer* layer) {
        return engine::create<CItemFactory>(layer);
    }
    bool init(qel::CPhysicsLayer* layer);

    /// Sets up every item at once, whatever time its record gives.
    void load(const CDataLevel::Items& records);
    void fire(CDataItem& record);
    /// Fires it at its time.
    void generate(CDataItem& record);
    /// The listener hears of every item that is destroyed.
    void listenItemDisappear(qel::Listener<CItem*> listener) { m_disappearListener = listener; }
    const Members<CItem>& getMembers() const { return m_items; }

private:
    void onItemDisappear(CItem* item);

    Members<CItem> m_items;
    engine::Node* m_pBatch = nullptr;
    CBurningFactory* m_pBurnings = nullptr;
    CPowerBarFactory* m_pPowerBars = nullptr;
    CExplosionFactory* m_pSmoke = nullptr;
    CEffectFollowFactory* m_pLights = nullptr;
    qel::Listener<CItem*> m_disappearListener;
};
