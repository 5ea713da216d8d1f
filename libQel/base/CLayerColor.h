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
        return engine::create<CLayerColor>(color);
    }
    static CLayerColor* create(engine::Rgba color, float width, float height) {
        return engine::create<CLayerColor>(color, width, height);
    }

    bool init(engine::Rgba color = kClear) { return ColorLayer::init(color); }
    bool init(engine::Rgba color, float width, float height) {
        setContentSize({width, height});
        return init(color);
    }
};

} // namespace qel
