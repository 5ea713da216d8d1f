/*
 * Turns a level's wave records into delayed firings and keeps the tallies that tell when a wave
 * and the whole level are over. Loading sums the wave sizes and schedules each record, which goes
 * to the ground pool or the top pool when its time comes. Both pools report a vanished monster to
 * one method, which spawns the effects, tells the listeners, lowers the counts and fires the
 * events. The counts rest on the sizes taken while loading, so loading has to come first.
 */
#include "game/battle/monsters/CMonsterFactory.h"

#include "game/battle/Field.h"
#include "game/battle/effects/CEffectFactory.h"
#include "game/battle/monsters/CMonsterPool.h"
#include "libQel/event/CEventBus.h"

CMonsterFactory* CMonsterFactory::create(qel::CPhysicsLayer* layer) {
    return engine::create<CMonsterFactory>(layer);
}

bool CMonsterFactory::init(qel::CPhysicsLayer* layer) {
    constexpr int kBelowMonsters = -1;
    const qel::Listener<CMonster*> listener{this, &CMonsterFactory::onMonsterDisappear};
    m_pGroundPool = engine::create<CMonsterPool>(layer, listener);
    m_pTopPool = engine::create<CMonsterPool>(layer, listener);
    // The top pool is not added as a child below, so this counted pointer holds it until the owner
    // adds it.
    m_pTopContainer = m_pTopPool;
    m_pSmoke = CExplosionFactory::create();
    m_pBlood = CEffectFactory::create();
    if (!CPhysicsNode::init(layer) || !m_pTopPool ||
        !addAll(*this, {m_pGroundPool, m_pSmoke, m_pBlood}))
        return false;
    m_pBlood->setZOrder(kBelowMonsters);
    return true;
}

void CMonsterFactory::load(const CDataLevel::Waves& waves) {
    // An empty list leaves the earlier sizes and counts as they are.
    if (waves.empty())
        return;
    m_waveSizes.clear();
    m_iWave = m_iWaveMonsterCount = m_iMaxMonsterCount = m_iDisapearMonsterCount = 0;
    for (const CDataLevel::Wave& records : waves) {
        m_waveSizes.push_back(static_cast<int>(records.size()));
        m_iMaxMonsterCount += m_waveSizes.back();
    }
    // The sizes must be in place by now, since wave reads them by index.
    wave(0);
    for (const CDataLevel::Wave& records : waves) {
        for (CDataMonster* record : records)
            generate(*record);
    }
    reportProgress();
}

void CMonsterFactory::generate(CDataMonster& record) {
    if (record.getIsTop()) {
        engine::log::info("[CMonsterFactory::generate] pDataMonster->getTime() = %f",
                          record.getTime());
    }
    // The lambda holds the record through a Ptr for as long as the delay runs.
    runAction(callAfter(record.getTime(), [this, kept = engine::Ptr(&record)] {
        if (kept->getIsTop())
            fireTop(*kept);
        else
            fire(*kept);
    }));
}

void CMonsterFactory::fire(CDataMonster& record) {
    if (!getParent()) {
        engine::log::error("[CMonsterFactory::fire] s_pParent be NULL");
        return;
    }
    m_pGroundPool->fire(record);
}

void CMonsterFactory::fireTop(CDataMonster& record) {
    m_pTopPool->fire(record);
}

void CMonsterFactory::wave(int index) {
    const int size = m_waveSizes[static_cast<std::size_t>(index)];
    if (size == 0)
        return;
    // Added, not assigned, so that a count below zero carries over. With sizes 1, 0 and 3 the
    // first loss leaves 0 and opens the empty wave; the second gives -1, then opens the last wave
    // at 2.
    m_iWaveMonsterCount += size;
    engine::log::info("[CMonsterFactory::wave] m_iWaveMonsterCount=%d", m_iWaveMonsterCount);
}

template <class Pointer>
std::vector<Pointer> CMonsterFactory::collectMonsters() const {
    std::vector<Pointer> monsters;
    collectActive(m_pGroundPool->getMembers(), monsters);
    collectActive(m_pTopPool->getMembers(), monsters);
    return monsters;
}

std::vector<const CMonster*> CMonsterFactory::getActiveMonsters() const {
    return collectMonsters<const CMonster*>();
}

void CMonsterFactory::setAllMonsterStop(float seconds) {
    for (CMonster* monster : collectMonsters<CMonster*>())
        monster->stop(seconds);
}

void CMonsterFactory::setAllMonsterHp(float hp) {
    for (CMonster* monster : collectMonsters<CMonster*>())
        monster->setHp(hp);
}

void CMonsterFactory::onMonsterDisappear(CMonster* monster) {
    if (monster->getId() > 0)
        m_pBlood->generate(monster->getPosition(), effect::kBlood);
    m_pSmoke->generate(monster->getPosition());
    m_disappearListener(monster);

    countDisappearance();
    // Asks the level's total, which includes monsters not yet sent, so an empty field between two
    // of them does not end the level.
    if (getMonsterCount() < 1)
        m_playOutListener();
    reportProgress();
    // Contact with the hero or a ReviveBlast sets the state to Forfeit, which brings no prize
    // event.
    if (monster->getState() == MonsterState::HitByMagic) {
        auto* data = qel::CEventData::create();
        data->set(event::key::kMonster, monster);
        qel::CEventBus::fireEvent(event::kLoadPrize, data);
    }
    engine::log::info(
        "[CMonsterFactory::onMonsterDisappear] --------------------- m_iWaveMonsterCount=%d",
        m_iWaveMonsterCount);
}

void CMonsterFactory::countDisappearance() {
    --m_iWaveMonsterCount;
    ++m_iDisapearMonsterCount;
    engine::log::info("[CMonsterFactory::onMonsterDisappear] m_iWaveMonsterCount=%d",
                      m_iWaveMonsterCount);
    if (m_iWaveMonsterCount > 0)
        return;
    // With three waves the index runs 0, 1, 2, 3 and stays at 3, where wave must not be called
    // because no size has that index.
    m_iWave = std::min(m_iWave + 1, getMaxWave());
    if (m_iWave < getMaxWave())
        wave(m_iWave);
}

void CMonsterFactory::reportProgress() {
    auto* data = qel::CEventData::create();
    data->set(event::key::kMonsterFactory, this);
    qel::CEventBus::fireEvent(event::kReloadMonsterWave, data);
}
