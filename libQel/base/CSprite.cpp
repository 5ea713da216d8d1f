/*
 * Builds sprites and decides which touches are theirs. A touch is claimed only if it begins inside
 * a sprite that is visible along with its ancestors; its starting point is kept, and when it ends
 * it is judged again before it counts as a click.
 */
#include "libQel/base/CSprite.h"

namespace qel {

using engine::Rect;
using engine::Touch;

CSprite* CSprite::createWithContentSize(engine::Size size) {
    CSprite* sprite = create();
    sprite->setContentSize(size);
    return sprite;
}

CSprite* CSprite::createWithColor(engine::Rgb color, Rect rect) {
    CSprite* sprite = create();
    sprite->setColor(color);
    sprite->setTextureRect(rect);
    return sprite;
}

bool CSprite::init(const std::string& frameName, engine::Action* showAction,
                   engine::Action* hideAction) {
    setShowAction(showAction);
    setHideAction(hideAction);
    m_sSpriteFrameName = frameName;
    setDisplayFrameName(frameName);
    return true;
}

bool CSprite::initWithFrame(const engine::SpriteFrame& frame) {
    setFrame(frame);
    return true;
}

void CSprite::setDisplayFrameName(const std::string& name) {
    if (!name.empty())
        setFrameByName(name);
}

Rect CSprite::rect() const {
    // In the parent's coordinates and without scale or rotation; `isTouchInside` converts the
    // touch to local space instead.
    return Rect::at(getPosition() - getAnchorInPoints(), getContentSize());
}

bool CSprite::isTouchInside(const Touch& touch) const {
    return Rect::at({}, getContentSize()).contains(toLocal(touch.location));
}

bool CSprite::isTouchMoved(const Touch& touch) const {
    // Compares only the two points, so a finger that wandered off and came back has not moved.
    return m_touchStart.distanceTo(touch.location) > kClickReach;
}

void CSprite::onEnter() {
    CBaseNode::onEnter();
    startInput();
}

bool CSprite::touchBegan(const Touch& touch) {
    if (!checkVisible() || !isTouchInside(touch))
        return false;
    m_touchStart = touch.location;
    return CBaseNode::touchBegan(touch);
}

void CSprite::touchEnded(const Touch& touch) {
    // Another finger may have closed the dialog that this sprite belongs to in the meantime.
    const bool isOnShow = checkVisible() && !checkHiding();
    if (isOnShow && isTouchInside(touch) && !isTouchMoved(touch))
        click(touch);
    // The end is reported after the click, and also when there was none.
    CBaseNode::touchEnded(touch);
}

} // namespace qel
