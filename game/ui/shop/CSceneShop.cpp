/*
 * Runs the shop scene, a bar of three pages whose open tab can be set from several sides. `init`
 * picks one from the goods it was made for, but `onEnter` then turns to the tab held in `Global`,
 * so that one wins on every entry. While the scene is up, a shop switch event can turn the page
 * through `setBuyType`.
 */
#include "game/ui/shop/CSceneShop.h"

#include "game/data/Global.h"
#include "game/platform/CSoundFactory.h"
#include "game/ui/common/Navigation.h"
#include "game/ui/common/Payloads.h"
#include "game/ui/common/Placing.h"
#include "game/ui/menu/Tabs.h"
#include "game/ui/shop/CLayerShopPage.h"

namespace {

constexpr engine::Vec2 kFirstTabPlace{487.0f, 547.0f};
constexpr float kTabStep = 138.0f;

} // namespace

engine::Scene* CSceneShop::scene(BuyType buyType) {
    return makeScene(create(buyType));
}

bool CSceneShop::init(BuyType buyType) {
    if (!CSceneMenu::init())
        return false;
    m_pTab = addAt(this, qel::CTab::create());
    layOutTabs(*m_pTab, kFirstTabPlace, kTabStep);
    // The order in which the tabs are added must match the numbers of `ShopTab`, because
    // `selectTab` casts the enum straight to a tab index.
    addTab(*m_pTab, kBoardTab, {"ui_513.png", "ui_512.png"}, CLayerShopBag::create());
    addTab(*m_pTab, kBoardTab, {"share_058.png", "share_057.png"}, CLayerShopDiamont::create());
    addTab(*m_pTab, kBoardTab, {"share_056.png", "share_055.png"}, CLayerShopGold::create());
    // Comes before `setBuyType`, which does nothing for packs and so could not open the first page
    // itself.
    selectTab(ShopTab::Bag);
    setBuyType(buyType);
    return true;
}

void CSceneShop::setBuyType(BuyType buyType) {
    if (buyType == BuyType::Diamonds)
        selectTab(ShopTab::Diamonds);
    else if (buyType == BuyType::Gold)
        selectTab(ShopTab::Gold);
}

void CSceneShop::onEnter() {
    CSceneMenu::onEnter();
    m_subscriptions.add(event::kShopSwitch, this, &CSceneShop::onShopSwitch);
    // Needed even for a new scene, and it lets other code choose the tab by setting `m_iShopTab`
    // before the scene is pushed.
    selectTab(Global::sharedCenter()->m_iShopTab);
    CSoundFactory::playBackgroundMusic(sound::kMenuMusic);
}

void CSceneShop::onExit() {
    Global::sharedCenter()->m_bShopOpen = false;
    CSceneMenu::onExit();
}

void CSceneShop::onShopSwitch(qel::CEventData* payload) {
    // A payload without a readable type leaves the open tab as it is.
    if (const auto buyType = readNumber<BuyType>(payload, event::key::kShopSwitchType))
        setBuyType(*buyType);
}
