/*
 * Shows one dragon card at a time and starts the battle with that dragon. All cards are built up
 * front and stay children of the layer, so a new choice only switches visibility. The choice
 * itself lives in `Global` and is read anew at each use; the layer learns of a change through the
 * reload event.
 */
#include "game/ui/upgrade/CLayerMainHeroState.h"

#include "game/data/CDataUser.h"
#include "game/data/Global.h"
#include "game/ui/common/Buttons.h"
#include "game/ui/common/Payloads.h"
#include "game/ui/menu/Scenery.h"

using qel::CEventBus;

namespace {

constexpr engine::Vec2 kAttackButtonPlace{830.0f, 50.0f};

DragonId selectedDragon() {
    return toDragonId(Global::sharedCenter()->m_iSelectedDragonType);
}

} // namespace

bool CLayerMainHeroState::init() {
    if (!CLayer::init())
        return false;
    // Each card is stored under `indexOf`, and `slidertoIce` relies on there being one for every
    // dragon in `kDragons`.
    for (DragonId dragon : kDragons) {
        auto* card = addAt(this, CHeroStateItemBar::create(toDragonType(dragon)), PointCenter);
        card->setScale(fittingScale());
        m_cards[indexOf(dragon)] = card;
    }
    m_pAttackButton = addButton(this, {"share_231.png", "share_232.png", "share_250.png"},
                                scaleToScreen(kAttackButtonPlace),
                                {this, &CLayerMainHeroState::onTouchAttackButton});
    addShimmer(m_pAttackButton, "ui_", 501, 511, pointIn(m_pAttackButton, {0.49f, 0.51f}));
    // Has to come last, since it uses both the cards and the attack button.
    slidertoIce();
    return true;
}

void CLayerMainHeroState::onEnter() {
    CLayer::onEnter();
    m_subscriptions.add(event::kGameReloadNewUi, this, &CLayerMainHeroState::slidertoIce);
}

void CLayerMainHeroState::onExit() {
    m_subscriptions.clear();
    CLayer::onExit();
}

void CLayerMainHeroState::slidertoIce() {
    for (DragonId dragon : kDragons)
        m_cards[indexOf(dragon)]->setVisible(dragon == selectedDragon());
    // Ownership is asked only for a real dragon. With any other selection all the cards are hidden
    // and the button keeps its last state.
    if (isDragon(selectedDragon()))
        m_pAttackButton->setVisible(CDataUser::isOwned(selectedDragon()));
}

void CLayerMainHeroState::onTouchAttackButton() {
    // Set before the event is fired, so whoever opens the map already finds the right dragon.
    CDataUser::setCurrentDragon(selectedDragon());
    CEventBus::fireEvent(event::kGameGotoMap);
}
