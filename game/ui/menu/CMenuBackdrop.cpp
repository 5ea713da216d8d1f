#include "game/ui/menu/CMenuBackdrop.h"

#include "game/ui/menu/Scenery.h"

namespace act = engine::act;

namespace {

constexpr float kDegreesPerSecond = 45.0f;

} // namespace

bool CMenuBackdrop::init(engine::Vec2 sunPlace) {
    m_pValley = addPicture(this, kValleyFile, PointCenter);
    m_pRays = addSprite(this, kRaysFrame, offsetToScreen(sunPlace));
    return true;
}

void CMenuBackdrop::fadeIn(float seconds) {
    m_pValley->runAction(act::fadeIn(seconds));
}

void CMenuBackdrop::onEnter() {
    Node::onEnter();
    // The last visit may have ended in the middle of the fade.
    m_pValley->setOpacity(255);
    m_pRays->stopAllActions();
    m_pRays->runAction(act::forever(act::rotateBy(1.0f, kDegreesPerSecond)));
}
