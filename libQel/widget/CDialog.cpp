#include "libQel/widget/CDialog.h"

namespace qel {

bool CDialog::init(const std::string& frameName, const std::string& backgroundFrame,
                   engine::Action* showAction, engine::Action* hideAction, bool isModal) {
    m_bIsModal = isModal;
    if (!CSprite::init(frameName, showAction, hideAction))
        return false;
    setTouchEnabled(true);
    setTouchPriority(kTouchPriority, false, true);
    setTouchMode(TouchMode::Swallow);
    setVisible(false);
    if (isModal)
        addBackground(backgroundFrame);
    engine::log::info("[CDialog::init] getTouchPriority() = %d", getTouchPriority());
    return true;
}

// As the first child it registers first, and so is asked after the dialog's buttons.
void CDialog::addBackground(const std::string& frameName) {
    m_pBackground = CLayerColor::create();
    m_pBackground->listenTouchBegan(this, &CDialog::onBackgroundTouch);
    m_pBackground->setTouchEnabled(true);
    m_pBackground->setTouchMode(TouchMode::Swallow);
    addChild(m_pBackground, -1);

    if (CSprite* picture = createIfNamed(frameName)) {
        picture->setPosition(m_pBackground->getContentSize().center());
        picture->listenTouchBegan(this, &CDialog::onBackgroundSpriteTouch);
        picture->setTouchMode(TouchMode::Swallow);
        m_pBackground->addChild(picture);
    } else {
        setBackgroundOpacity(m_iBackgroundOpacity);
    }
}

void CDialog::setPosition(engine::Vec2 position) {
    Sprite::setPosition(position);
    if (m_pBackground)
        m_pBackground->setPosition(getAnchorInPoints() - position);
}

void CDialog::setBackgroundOpacity(int opacity) {
    m_iBackgroundOpacity = opacity;
    if (m_pBackground)
        m_pBackground->setOpacity(static_cast<std::uint8_t>(opacity));
}

void CDialog::onBackgroundTouch() {
    if (m_bIsTouchBackgroundHide)
        hide();
}

} // namespace qel
