#pragma once

#include "game/ui/common/Placing.h"
#include "libQel/base/CLayer.h"

/// The hero page of the main menu: a place for a portrait, with none in it. Nothing leads here.
class CLayerMainHero : public qel::CLayer {
public:
    static CLayerMainHero* create() { return engine::create<CLayerMainHero>(); }

    bool init() {
        addSprite(this, "", offsetToScreen({230, 332}));
        return CLayer::init();
    }
};
