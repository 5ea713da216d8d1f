#pragma once

#include "game/data/ShopCodes.h"
#include "game/ui/menu/CSceneMenu.h"
#include "libQel/widget/CTab.h"

/// The shop: packs, diamonds and gold on three tabs. Whatever it was made for, it opens on the tab
/// that `Global` names.
class CSceneShop : public CSceneMenu {
public:
    static engine::Scene* scene(BuyType buyType);
    static CSceneShop* create(BuyType buyType) { return engine::create<CSceneShop>(buyType); }
    bool init(BuyType buyType);

    /// Turns to the gold or the diamonds; anything else turns no page.
    void setBuyType(BuyType buyType);

    void onEnter() override;
    void onExit() override;

private:
    void selectTab(ShopTab tab) { m_pTab->selectTabItem(static_cast<int>(tab)); }
    void onShopSwitch(qel::CEventData* payload);

    qel::CTab* m_pTab = nullptr;
};
