#pragma once

#include "game/data/CDataLevel.h"
#include "libQel/physics/CPhysicsNode.h"

class CEffectFactory;
class CExplosionFactory;
class CMonster;
class CMonsterPool;

/// Sends a level's monsters on to the field, each at its own time, and counts them as they go.
/// Waves are only counted, for the wave bar; they hold no monster back.
///
/// The monsters that are drawn above the front scenery live in the top container, which the owner
/// has to add to the field at a depth of its own.
class CMonsterFactory : public qel::CPhysicsNode {
public:
    static CMonsterFactory* create(qel::CPhysicsLayer* layer);
    bool init(qel::CPhysicsLayer* layer);

    /// Starts the clock of every monster. Once per battle.
    void load(const CDataLevel::Waves& waves);
    /// Sends one monster on its way at once, on the ground or in the top container.
    void fire(CDataMonster& record);
    void fireTop(CDataMonster& record);
    void setAllMonsterStop(float seconds);
    void setAllMonsterHp(float hp);

    /// The listener hears of each monster before the counts change.
    void listenMonsterDisappear(qel::Listener<CMonster*> listener) {
        m_disappearListener = listener;
    }
    /// The listener hears when the level's last monster is gone.
    void listenMonsterPlayOut(qel::Listener<> listener) { m_playOutListener = listener; }

    bool getIsLoaded() const { return !m_waveSizes.empty(); }
    /// Counts from 0, and reaches getMaxWave at the end.
    int getWave() const { return m_iWave; }
    int getMaxWave() const { return static_cast<int>(m_waveSizes.size()); }
    int getMaxMonsterCount() const { return m_iMaxMonsterCount; }
    int getDisapearMonsterCount() const { return m_iDisapearMonsterCount; }
    /// Those on the field and those still to come.
    int getMonsterCount() const { return m_iMaxMonsterCount - m_iDisapearMonsterCount; }

    engine::Node* getTopContainer() const { return m_pTopContainer; }
    /// Those on the field.
    std::vector<const CMonster*> getActiveMonsters() const;

private:
    template <class Pointer>
    std::vector<Pointer> collectMonsters() const;

    /// Fires it at its time.
    void generate(CDataMonster& record);
    void wave(int index);
    void onMonsterDisappear(CMonster* monster);
    void countDisappearance();
    void reportProgress();

    CMonsterPool* m_pGroundPool = nullptr;
    CMonsterPool* m_pTopPool = nullptr;
    engine::Ptr<engine::Node> m_pTopContainer;
    CExplosionFactory* m_pSmoke = nullptr;
    CEffectFactory* m_pBlood = nullptr;
    qel::Listener<CMonster*> m_disappearListener;
    qel::Listener<> m_playOutListener;

    std::vector<int> m_waveSizes;
    int m_iWave = 0;
    /// Of the waves opened so far, the monsters that have not gone yet.
    int m_iWaveMonsterCount = 0;
    int m_iMaxMonsterCount = 0;
    int m_iDisapearMonsterCount = 0;
};
