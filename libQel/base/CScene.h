#pragma once

#include "engine/scene/Layer.h"

namespace qel {

/// The root that a game's layer is added to. It hands down no touch priority.
class CScene : public engine::Scene {
public:
    static CScene* create() { return engine::create<CScene>(); }
};

} // namespace qel
