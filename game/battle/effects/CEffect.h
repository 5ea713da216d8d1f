#pragma once

#include "game/battle/effects/CPooledSprite.h"
#include "game/battle/effects/EffectTypes.h"

/// A hit, a blast or a skill's picture: it plays once where it is put, and recycles itself.
class CEffect : public CPooledSprite {
public:
    bool init(const CDataEffect& row);
    void reset(engine::Vec2 point);
    std::string_view getType() const { return m_type; }

private:
    std::string_view m_type;
};
