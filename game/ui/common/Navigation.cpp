/*
 * Turns layers into scenes and hands them to the director, which keeps them on a stack. Battles
 * and shops are pushed over the running scene, so leaving a battle pops back to what lay beneath.
 */
#include "game/ui/common/Navigation.h"

#include "engine/scene/Director.h"
#include "game/data/Global.h"
#include "game/platform/CSdk.h"
#include "game/ui/battle/CSceneGame.h"
#include "game/ui/shop/CSceneShop.h"
#include "libQel/base/CScene.h"

using engine::Director;

namespace {

constexpr float kSlideSeconds = 0.2f;

} // namespace

engine::Scene* makeScene(engine::Node* layer) {
    if (!layer)
        return nullptr;
    qel::CScene* scene = qel::CScene::create();
    scene->addChild(layer);
    return scene;
}

void pushShop(BuyType wanted) {
    Director::get().pushScene(CSceneShop::scene(wanted));
}

void pushShop(ShopTab page) {
    // Set before the push, so that the new shop finds its page when it is built.
    Global::sharedCenter()->m_iShopTab = page;
    pushShop();
}

void pushBattle(int stage, int level) {
    Director::get().pushScene(CSceneGame::scene(stage, level), kSlideSeconds);
}

void replaceBattle(int stage, int level) {
    Director::get().replaceScene(CSceneGame::scene(stage, level), kSlideSeconds);
}

void leaveBattle() {
    // The advertisement is asked for before the scene is popped.
    CSdk::showAd();
    Director::get().popScene();
}
