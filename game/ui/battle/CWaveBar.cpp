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
    addLabel(this, font::kState, pointIn(this, {0.5f, 1.7f}), kAnchorMiddle, 0.45f)
        ->setText(std::to_string(CDataUser::getCurrentStage()) + "-" +
                  std::to_string(CDataUser::getCurrentLevel()));
    m_pMarker = addSprite(this, "share_152.png", {kMargin, kMarkerY});
    return true;
}

void CWaveBar::onEnter() {
    CSprite::onEnter();
    m_subscriptions.add(event::kReloadMonsterWave, this, &CWaveBar::onReload);
}

void CWaveBar::onExit() {
    m_subscriptions.clear();
    CSprite::onExit();
}

void CWaveBar::onReload(qel::CEventData* payload) {
    const auto* monsters = readObject<CMonsterFactory>(payload, event::key::kMonsterFactory);
    if (!monsters || monsters->getMaxMonsterCount() < 1)
        return;
    const float share = static_cast<float>(monsters->getDisapearMonsterCount()) /
                        static_cast<float>(monsters->getMaxMonsterCount());
    const float x = std::lerp(kMargin, getContentSize().width - kMargin, share);
    m_pMarker->stopAllActions();
    m_pMarker->runAction(
        engine::act::easeSineOut(engine::act::moveTo(kSlideSeconds, {x, kMarkerY})));
}
