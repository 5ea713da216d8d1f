#pragma once

#include "game/data/CDataProps.h"
#include "libQel/base/CSprite.h"

/// One piece of scenery. It is placed once and never changes.
class CProps : public qel::CSprite {
public:
    /// Null when its picture is missing.
    static CProps* create(const CDataProps& record) { return engine::create<CProps>(record); }
    bool init(const CDataProps& record);
};
