#include "libQel/widget/CButton.h"

#include "engine/audio/Audio.h"
#include "libQel/common/ClickSound.h"

namespace qel {

using engine::Action;
using engine::Touch;

bool CButton::init(const std::string& normalFrame, const std::string& touchFrame,
                   const std::string& titleFrame, const std::string& touchSound,
                   Action* touchBeginAction, Action* touchEndAction, Action* showAction,
                   Action* hideAction) {
    if (!CSprite::init(normalFrame, showAction, hideAction))
        return false;
    m_sNormalFrame = normalFrame;
    m_sTouchFrame = touchFrame;
    m_sTouchSound = touchSound;
    m_pTouchBeginAction = touchBeginAction;
    m_pTouchEndAction = touchEndAction;
    setTouchEnabled(true);
    setTouchMode(TouchMode::Swallow);

    m_pSpriteTitle = CSprite::create();
    m_pSpriteTitle->setPosition(getContentSize().center());
    addChild(m_pSpriteTitle);
    setTitleSpriteFrameName(titleFrame);
    return true;
}

void CButton::setNormalSpriteFrameName(const std::string& name) {
    m_sNormalFrame = name;
    setDisplayFrameName(name);
}

void CButton::setTitleSpriteFrameName(const std::string& name) {
    m_sTitleFrame = name;
    m_pSpriteTitle->setDisplayFrameName(name);
    m_pSpriteTitle->setVisible(!name.empty());
}

bool CButton::touchBegan(const Touch& touch) {
    if (!m_bEnabled || !CSprite::touchBegan(touch))
        return false;
    setDisplayFrameName(m_sTouchFrame);
    if (m_bPlayEffect && !m_sTouchSound.empty())
        engine::Audio::shared().playEffect(m_sTouchSound);
    runAction(m_pTouchBeginAction);
    return true;
}

void CButton::touchMoved(const Touch& touch) {
    if (!m_bEnabled)
        return;
    if (!isTouchInside(touch))
        springBack();
    CSprite::touchMoved(touch);
}

void CButton::touchEnded(const Touch& touch) {
    if (!m_bEnabled)
        return;
    springBack();
    CSprite::touchEnded(touch);
}

void CButton::touchCancelled(const Touch& touch) {
    if (!m_bEnabled)
        return;
    springBack();
    CSprite::touchCancelled(touch);
}

void CButton::springBack() {
    setDisplayFrameName(m_sNormalFrame);
    switchAction(m_pTouchBeginAction, m_pTouchEndAction);
}

} // namespace qel
