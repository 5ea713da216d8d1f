#pragma once

#include "game/ui/upgrade/CHeroStateItemBar.h"
#include "libQel/base/CLayer.h"
#include "libQel/event/CSubscriptions.h"
#include "libQel/widget/CButton.h"

/// The upgrade page: the card of the dragon chosen in the carousel and, if the player owns that
/// dragon, the button that takes it into battle.
class CLayerMainHeroState : public qel::CLayer {
public:
    static CLayerMainHeroState* create() { return engine::create<CLayerMainHeroState>(); }
    bool init();

    void onEnter() override;
    void onExit() override;

private:
    /// Shows the selected dragon's card.
    void slidertoIce();
    void onTouchAttackButton();

    /// By dragon.
    std::array<CHeroStateItemBar*, kDragons.size()> m_cards{};
    qel::CButton* m_pAttackButton = nullptr;
    qel::CSubscriptions m_subscriptions;
};
