#pragma once

#include "engine/actions/Actions.h"
#include "engine/actions/WrapperAction.h"

namespace qel {

/// Plays another action fast at first and slowing to its end, along a quarter of a sine wave.
/// The acceleration is only carried for the caller; it does not change the curve.
class CActionAcceleration : public engine::WrapperAction {
public:
    CActionAcceleration(float acceleration, Action* inner)
        : WrapperAction(inner), m_fAcceleration(acceleration) {}

    /// Null without an inner action.
    static CActionAcceleration* create(float acceleration, Action* inner) {
        return inner ? engine::make<CActionAcceleration>(acceleration, inner) : nullptr;
    }

    float getAcceleration() const { return m_fAcceleration; }
    void setAcceleration(float acceleration) { m_fAcceleration = acceleration; }

    Action* clone() const override { return engine::make<CActionAcceleration>(*this); }
    Action* reverse() const override {
        Action* backwards = getInner().reverse();
        return backwards ? engine::act::easeSineIn(backwards) : nullptr;
    }
    void update(float progress) override {
        getInner().update(std::sin(progress * engine::kPi / 2.0f));
    }

private:
    float m_fAcceleration;
};

} // namespace qel
