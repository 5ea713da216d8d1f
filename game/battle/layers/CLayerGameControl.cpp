/*
 * Puts the skill button and the nuclear button in their places and flashes the corners when the
 * dragon is hurt. The skill button is chosen by the current dragon once, in init().
 */
#include "game/battle/layers/CLayerGameControl.h"

#include "engine/core/Log.h"
#include "game/battle/Field.h"
#include "game/battle/Pooling.h"
#include "game/battle/layers/CCornerFlash.h"
#include "game/battle/layers/CNirvanaButton.h"
#include "game/data/CDataUser.h"

CLayerGameControl* CLayerGameControl::create() {
    return engine::create<CLayerGameControl>();
}

bool CLayerGameControl::init() {
    engine::log::info("[CLayerGameControl::init()]");
    m_pHurtCorners = CCornerFlash::create("share_101.png", CCornerFlash::DrawnFor::TopRight);
    CNirvanaButton* skill = CNirvanaButton::create(skillOf(CDataUser::getCurrentDragon()));
    CNirvanaButton* nuclear = CNirvanaButton::create(MagicType::Nuclear);
    if (!CLayer::init() || !addAll(*this, {m_pHurtCorners, skill, nuclear}))
        return false;
    skill->setPosition(skillButtonPlace());
    nuclear->setPosition(nuclearButtonPlace());
    return true;
}

void CLayerGameControl::onEnter() {
    CLayer::onEnter();
    // Paired with the clear() in onExit(), so the layer listens only between entering and leaving,
    // and entering again does not leave it subscribed twice.
    m_events.add(event::kHeroHurt, this, &CLayerGameControl::onHeroHurt);
}

void CLayerGameControl::onExit() {
    CLayer::onExit();
    m_events.clear();
}

void CLayerGameControl::onHeroHurt() {
    m_pHurtCorners->flash();
}
