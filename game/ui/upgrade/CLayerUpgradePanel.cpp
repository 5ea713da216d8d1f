/*
 * Holds the part of an upgrade panel that does not depend on what is upgraded. `init` builds two
 * empty sprites as groups, so that the next level and the buttons can be hidden separately, and
 * the subclass fills them. A tap only raises the request event; the figures change when the reload
 * event leads back to `refresh`.
 */
#include "game/ui/upgrade/CLayerUpgradePanel.h"

#include "game/data/CDataUser.h"
#include "game/data/Global.h"
#include "game/ui/common/Payloads.h"
#include "game/ui/hub/CSceneBase.h"

using qel::CEventBus;

namespace {

constexpr engine::Vec2 kUpgradeButtonPlace{750.0f, 60.0f};
constexpr engine::Vec2 kOneMaxButtonPlace{580.0f, 60.0f};
constexpr engine::Vec2 kOneMaxCaptionPlace{580.0f, 25.0f};

} // namespace

bool CLayerUpgradePanel::init(DragonType type, const Upgrade& upgrade) {
    m_eDragon = toDragonId(type);
    if (!isDragon(m_eDragon) || !CLayer::init())
        return false;
    // This copies pointers, not text, so the event and key names must outlive the panel.
    m_upgrade = upgrade;
    m_pNextLevelLine = addSprite(this, {});
    m_pButtons = addSprite(this, {});
    m_pUpgradeButton =
        addButton(m_pButtons, CUpdateButton::create(upgrade.buttonType, 0), kUpgradeButtonPlace,
                  {this, &CLayerUpgradePanel::onTouchUpGradeButton});
    return true;
}

void CLayerUpgradePanel::onEnter() {
    CLayer::onEnter();
    // The panel listens only while it is on the stage, so the `refresh` below makes up for events
    // missed before.
    m_subscriptions.add(m_upgrade.reloadEvent, this, &CLayerUpgradePanel::refresh);
    refresh();
}

void CLayerUpgradePanel::onExit() {
    m_subscriptions.clear();
    CLayer::onExit();
}

void CLayerUpgradePanel::addOneMaxButton(bool Global::*pending) {
    addButton(m_pButtons, greenButton("ui_034.png"), kOneMaxButtonPlace,
              [this, pending] { CSceneBase::grantHighestLevelFor(*this, pending, m_eDragon); });
    addSprite(m_pButtons, "share_304.png", kOneMaxCaptionPlace);
}

void CLayerUpgradePanel::showNextLevel(bool exists, int price) {
    m_pNextLevelLine->setVisible(exists);
    m_pButtons->setVisible(exists && CDataUser::isOwned(m_eDragon));
    // The price is set even when the button is hidden, so callers need no special case at the top
    // level.
    m_pUpgradeButton->setValue(price);
}

void CLayerUpgradePanel::onTouchUpGradeButton() {
    CEventBus::fireEvent(
        m_upgrade.requestEvent,
        makePayload({{m_upgrade.dragonKey, getType()}, {event::key::kPayType, m_upgrade.payType}}));
}
