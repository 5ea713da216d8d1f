/*
 * Holds the settings of a batch as plain values, with no rule that ties one to another. The longer
 * create covers type, count, times and paths; everything else starts from the initialisers and is
 * changed through setters. The list of paths is borrowed, not copied.
 */
#pragma once

#include "engine/core/Object.h"
#include "game/data/WayPoints.h"

#include <vector>

/// A batch of like monsters that enter over a span of time. The wave files do not use this form.
class CDataMonsterBatch : public engine::Object {
public:
    using Paths = std::vector<const WayPoints*>;

    static CDataMonsterBatch* create() { return engine::create<CDataMonsterBatch>(); }
    // Hit points, speed, damage and rewards are not among the arguments and stay 0 until they are
    // set.
    static CDataMonsterBatch* create(int type, int count, float totalTime, float delayTime,
                                     const Paths* ways);

    /// A new batch with the default values: no field is copied.
    CDataMonsterBatch* clone() const { return create(); }

    int getType() const { return m_iType; }
    void setType(int value) { m_iType = value; }
    int getEnterType() const { return m_iEnterType; }
    void setEnterType(int value) { m_iEnterType = value; }
    int getCount() const { return m_iCount; }
    // Stored unchecked, as in the other setters, so a negative count is kept.
    void setCount(int value) { m_iCount = value; }
    float getTotalTime() const { return m_fTotalTime; }
    void setTotalTime(float value) { m_fTotalTime = value; }
    float getDelayTime() const { return m_fDelayTime; }
    void setDelayTime(float value) { m_fDelayTime = value; }
    const Paths* getWayPointArrayBatch() const { return m_pWayPointArrayBatch; }
    void setWayPointArrayBatch(const Paths* value) { m_pWayPointArrayBatch = value; }
    // The two ends are set separately, and nothing here keeps the start from passing the end.
    unsigned getStartRandomWay() const { return m_uStartRandomWay; }
    void setStartRandomWay(unsigned value) { m_uStartRandomWay = value; }
    unsigned getEndRandomWay() const { return m_uEndRandomWay; }
    void setEndRandomWay(unsigned value) { m_uEndRandomWay = value; }
    float getHp() const { return m_fHp; }
    void setHp(float value) { m_fHp = value; }
    float getSpeed() const { return m_fSpeed; }
    void setSpeed(float value) { m_fSpeed = value; }
    float getDamage() const { return m_fDamage; }
    void setDamage(float value) { m_fDamage = value; }
    int getGold() const { return m_iGold; }
    void setGold(int value) { m_iGold = value; }
    int getDiamont() const { return m_iDiamont; }
    void setDiamont(int value) { m_iDiamont = value; }

private:
    // Both types start at 1, unlike the counts and amounts, which start at 0.
    int m_iType = 1;
    int m_iEnterType = 1;
    int m_iCount = 0;
    float m_fTotalTime = 0.0f;
    float m_fDelayTime = 0.0f;
    // Null until set. The batch never frees it, so the list and the paths it points to must
    // outlive every use through the batch.
    const Paths* m_pWayPointArrayBatch = nullptr;
    unsigned m_uStartRandomWay = 0;
    unsigned m_uEndRandomWay = 0;
    float m_fHp = 0.0f;
    float m_fSpeed = 0.0f;
    float m_fDamage = 0.0f;
    int m_iGold = 0;
    int m_iDiamont = 0;
};
