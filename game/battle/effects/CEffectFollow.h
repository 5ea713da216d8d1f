#pragma once

#include "game/battle/effects/CPooledSprite.h"
#include "game/battle/effects/EffectTypes.h"

/// An effect that rides on something. Whoever takes it from the pool moves it, runs and stops it as
/// often as it likes, and in the end recycles it.
class CEffectFollow : public CPooledSprite {
public:
    bool init(const CDataEffectFollow& row);
    void reset();
    /// Shows it from its first frame.
    void run();
    void stop() { stopAndHide(); }
    std::string_view getType() const { return m_type; }

private:
    std::string_view m_type;
};
