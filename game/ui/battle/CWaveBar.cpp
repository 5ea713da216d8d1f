/*
 * Shows the level's name and slides a marker along a track by the share of monsters gone. Reload
 * events bring the counts, which are copied into the bar, and `refresh` draws from those copies.
 * It listens only between `onEnter` and `onExit`.
 */
#include "game/ui/battle/CWaveBar.h"

#include "game/battle/monsters/CMonsterFactory.h"
#include "game/data/CDataUser.h"
#include "game/ui/common/Fonts.h"
#include "game/ui/common/Payloads.h"
#include "game/ui/common/Placing.h"

namespace {

/// At each end of the track.
constexpr float kMargin = 10.0f;
constexpr float kMarkerY = -6.0f;
constexpr float kSlideSeconds = 0.2f;

} // namespace

bool CWaveBar::init() {
    if (!CSprite::init("share_151.png"))
        return false;
    addSprite(this, "share_167.png", pointIn(this, {0.5f, 1.6f}), -1);
    m_pLabel = addLabel(this, font::kState, pointIn(this, {0.5f, 1.7f}), kAnchorMiddle, 0.45f);
    m_pMarker = addSprite(this, "share_152.png");
    refresh();
    return true;
}

float CWaveBar::getMaxLength() const {
    return getContentSize().width - 2.0f * kMargin;
}

void CWaveBar::onEnter() {
    CSprite::onEnter();
    m_subscriptions.add(event::kReloadMonsterWave, this, &CWaveBar::onReload);
    // Redraws from the last counts heard, as events fired while the bar was off stage did not
    // reach it.
    refresh();
}

void CWaveBar::onExit() {
    // Without this, each new entry would add a second subscription to the first.
    m_subscriptions.clear();
    CSprite::onExit();
}

void CWaveBar::onReload(qel::CEventData* payload) {
    const auto* monsters = readObject<CMonsterFactory>(payload, event::key::kMonsterFactory);
    if (!monsters)
        return;
    m_iDisapearMonsterCount = monsters->getDisapearMonsterCount();
    m_iMaxMonsterCount = monsters->getMaxMonsterCount();
    m_iMaxWave = monsters->getMaxWave();
    refresh();
}

void CWaveBar::refresh() {
    setLevelName(m_pLabel, CDataUser::getCurrentStage(), CDataUser::getCurrentLevel());
    m_pMarker->stopAllActions();
    // Also keeps the division below from a zero count. The marker then jumps to the start instead
    // of sliding.
    if (m_iMaxMonsterCount < 1) {
        m_pMarker->setPosition({kMargin, kMarkerY});
        return;
    }
    const float share =
        static_cast<float>(m_iDisapearMonsterCount) / static_cast<float>(m_iMaxMonsterCount);
    // On a track 320 wide the way is 300 long, so 15 of 60 monsters gone gives 10 + 0.25 * 300 =
    // 85.
    const engine::Vec2 place{kMargin + share * getMaxLength(), kMarkerY};
    m_pMarker->runAction(engine::act::easeSineOut(engine::act::moveTo(kSlideSeconds, place)));
}
