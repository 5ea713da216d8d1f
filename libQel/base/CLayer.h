#pragma once

#include "engine/scene/Layer.h"
#include "libQel/base/CBaseLayer.h"

namespace qel {

/// The toolkit's screen-sized layer. It hears the back and menu keys from the start, and touches
/// once they are enabled.
class CLayer : public CBaseLayer<CLayer, engine::Layer> {
public:
    CLayer() : CBaseLayer("CLayer") {}

    static CLayer* create() { return engine::create<CLayer>(); }

    bool init() {
        setKeypadEnabled(true);
        return true;
    }
};

} // namespace qel
