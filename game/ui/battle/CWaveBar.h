#pragma once

#include "engine/text/BitmapLabel.h"
#include "libQel/base/CSprite.h"
#include "libQel/event/CSubscriptions.h"

/// The track at the top of the battle: the level's number, and a marker that moves along as the
/// level's monsters go.
class CWaveBar : public qel::CSprite {
public:
    static CWaveBar* create() { return engine::create<CWaveBar>(); }
    bool init();

    // As last heard from the battle. What is set shows at the next `refresh`.
    int getMaxWave() const { return m_iMaxWave; }
    int getDisapearMonsterCount() const { return m_iDisapearMonsterCount; }
    void setDisapearMonsterCount(int count) { m_iDisapearMonsterCount = count; }
    int getMaxMonsterCount() const { return m_iMaxMonsterCount; }
    void setMaxMonsterCount(int count) { m_iMaxMonsterCount = count; }
    /// The length of the marker's way, in points.
    float getMaxLength() const;

    void refresh();

    void onEnter() override;
    void onExit() override;

private:
    void onReload(qel::CEventData* payload);

    int m_iMaxWave = 0;
    int m_iDisapearMonsterCount = 0;
    int m_iMaxMonsterCount = 0;
    engine::BitmapLabel* m_pLabel = nullptr;
    qel::CSprite* m_pMarker = nullptr;
    qel::CSubscriptions m_subscriptions;
};
