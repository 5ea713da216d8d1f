#pragma once

#include "game/data/ShopCodes.h"
#include "game/ui/hub/CSceneBase.h"

/// The shop. It has no shelves yet: the back key leaves it.
class CSceneShop : public CSceneBase {
public:
    static engine::Scene* scene(BuyType buyType);
};
