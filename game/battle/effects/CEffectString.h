/*
 * Declares a pooled number whose text lives in a child label, moved by an action that is kept
 * between runs.
 */
#pragma once

#include "engine/text/BitmapLabel.h"
#include "game/battle/effects/CPooledSprite.h"
#include "game/battle/effects/EffectTypes.h"

/// An amount of gold that floats away and recycles itself.
class CEffectString : public CPooledSprite {
public:
    bool init(const CDataEffectString& row);
    void reset(engine::Vec2 point, const std::string& text);
    std::string_view getType() const { return m_type; }
    const std::string& getText() const { return m_pLabel->getText(); }

private:
    std::string_view m_type;
    // Null until init has made it, so getText needs an initialised object.
    engine::BitmapLabel* m_pLabel = nullptr;
    engine::Ptr<engine::Action> m_pMotion;
};
