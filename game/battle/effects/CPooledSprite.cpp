/*
 * Keeps the one action that a pooled sprite replays, and its in-use flag, which recycle clears as
 * it stops and hides the sprite.
 */
#include "game/battle/effects/CPooledSprite.h"

#include "engine/actions/Actions.h"

bool CPooledSprite::initHidden(const std::string& picture, engine::Action* action) {
    m_pAction = action;
    setVisible(false);
    return CSprite::init(picture);
}

void CPooledSprite::recycle() {
    m_bActive = false;
    stopAndHide();
}

void CPooledSprite::play() {
    runAction(m_pAction);
}

void CPooledSprite::stopAndHide() {
    stopAllActions();
    setVisible(false);
}

engine::Action* CPooledSprite::recycling() {
    // The sprite holds this action, so an owning capture would form a cycle.
    return engine::act::call([this] { recycle(); });
}
