#pragma once

#include "engine/scene/Node.h"
#include "libQel/action/CCopyableAction.h"
#include "libQel/common/CRandom.h"

namespace qel {

/// Jolts the node about at random, ever harder up to the amplitude, and puts it back exactly when
/// it ends or is stopped.
class CShake : public CCopyableAction<CShake> {
public:
    CShake(float seconds, engine::Vec2 amplitude)
        : CCopyableAction(seconds), m_amplitude(amplitude) {}

    static CShake* create(float seconds, engine::Vec2 amplitude) {
        return engine::make<CShake>(seconds, amplitude);
    }
    static CShake* create(float seconds, float amplitude) {
        return create(seconds, {amplitude, amplitude});
    }

    void update(float progress) override {
        const engine::Vec2 jolt{CRandom::get(-m_amplitude.x, m_amplitude.x),
                                CRandom::get(-m_amplitude.y, m_amplitude.y)};
        getNode()->setPosition(m_rest + jolt * progress);
    }

private:
    void onStart() override { m_rest = getNode()->getPosition(); }
    void onStop(engine::Node& node) override { node.setPosition(m_rest); }

    engine::Vec2 m_amplitude;
    engine::Vec2 m_rest;
};

} // namespace qel
