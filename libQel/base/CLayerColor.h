#pragma once

#include "engine/scene/Layer.h"
#include "libQel/base/CBaseLayer.h"

namespace qel {

/// A toolkit layer filled with a colour, as large as the screen unless it is given a size. Unlike
/// `CLayer` it hears no keys until its keypad is enabled.
class CLayerColor : public CBaseLayer<CLayerColor, engine::ColorLayer> {
public:
    static constexpr engine::Rgba kClear{0, 0, 0, 0};

    CLayerColor() : CBaseLayer("CLayerColor") {}

    static CLayerColor* create(engine::Rgba color = kClear) {
        auto* layer = engine::make<CLayerColor>();
        return layer->initWithColor(color) ? layer : nullptr;
    }
    static CLayerColor* create(engine::Rgba color, float width, float height) {
        auto* layer = engine::make<CLayerColor>();
        return layer->initWithColor(color, width, height) ? layer : nullptr;
    }

    bool initWithColor(engine::Rgba color) { return ColorLayer::init(color); }
    bool initWithColor(engine::Rgba color, float width, float height) {
        setContentSize({width, height});
        return initWithColor(color);
    }
};

} // namespace qel
