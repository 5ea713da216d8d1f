#include "game/ui/shop/CSceneShop.h"

#include "engine/scene/Director.h"
#include "game/ui/common/Navigation.h"

engine::Scene* CSceneShop::scene(BuyType) {
    auto* shop = engine::create<CSceneShop>();
    shop->listenClickKeyBack([] { engine::Director::get().popScene(); });
    return makeScene(shop);
}
