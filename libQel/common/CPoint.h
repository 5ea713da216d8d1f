#pragma once

#include "engine/core/Geometry.h"
#include "engine/core/Object.h"

namespace qel {

/// A point as a reference-counted object, so that it can travel in an event's payload.
class CPoint : public engine::Object {
public:
    static CPoint* create(engine::Vec2 value) { return engine::create<CPoint>(value); }

    bool init(engine::Vec2 value) {
        point = value;
        return true;
    }

    engine::Vec2 point;
};

} // namespace qel
