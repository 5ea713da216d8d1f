#pragma once

#include "game/data/Global.h"
#include "game/data/ShopCodes.h"
#include "game/ui/common/Buttons.h"
#include "game/ui/common/Fonts.h"
#include "game/ui/widgets/CUpdateButton.h"
#include "libQel/base/CLayer.h"
#include "libQel/event/CSubscriptions.h"

/// What the three panels on a dragon's card share: a line that names the next level, over a button
/// with its price. A panel only shows and asks; the scene decides, and has it refresh. Places are
/// in the card's space.
class CLayerUpgradePanel : public qel::CLayer {
public:
    void onEnter() override;
    void onExit() override;

protected:
    /// What a panel raises, and how it asks for that.
    struct Upgrade {
        const char* requestEvent;
        const char* dragonKey;
        const char* reloadEvent;
        PayType payType;
        UpdateButtonType buttonType;
    };

    bool init(DragonType type, const Upgrade& upgrade);

    virtual void refresh() = 0;

    DragonId getDragon() const { return m_eDragon; }
    DragonType getType() const { return toDragonType(m_eDragon); }

    /// The parent of what shows only while there is a next level.
    qel::CSprite* getNextLevelLine() const { return m_pNextLevelLine; }
    /// Adds the offer of the top level for free. `pending` is the field of `Global` that names it.
    void addOneMaxButton(bool Global::*pending);
    /// A locked dragon shows its next level but not the buttons, and the top level neither.
    void showNextLevel(bool exists, int price);

private:
    void onTouchUpGradeButton();

    DragonId m_eDragon = DragonId::None;
    Upgrade m_upgrade{};
    qel::CSprite* m_pNextLevelLine = nullptr;
    qel::CSprite* m_pButtons = nullptr;
    CUpdateButton* m_pUpgradeButton = nullptr;
    qel::CSubscriptions m_subscriptions;
};
