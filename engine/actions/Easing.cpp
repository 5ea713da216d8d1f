// The actions that change another one's pace.

#include "engine/actions/Actions.h"
#include "engine/actions/WrapperAction.h"

namespace engine::act {
namespace {

class Ease final : public WrapperAction {
public:
    using Curve = std::function<float(float)>;

    Ease(Action* inner, Curve curve) : WrapperAction(inner), m_curve(std::move(curve)) {}

    Action* clone() const override { return make<Ease>(*this); }

    /// The two ends are passed on exactly, and no rounding on the way passes for the end.
    void update(float progress) override {
        if (progress <= 0.0f || progress >= 1.0f) {
            getInner().update(progress);
            return;
        }
        const float eased = m_curve(progress);
        getInner().update(eased == 1.0f ? std::nextafter(1.0f, 0.0f) : eased);
    }

private:
    Curve m_curve;
};

/// How many times the exponential and elastic curves halve on their way.
constexpr float kHalvings = 10.0f;

} // namespace

Action* easeIn(Action* action, float rate) {
    return make<Ease>(action, [=](float t) { return std::pow(t, rate); });
}

Action* easeSineIn(Action* action) {
    return make<Ease>(action, [](float t) { return 1.0f - std::cos(t * kPi / 2.0f); });
}

Action* easeSineOut(Action* action) {
    return make<Ease>(action, [](float t) { return std::sin(t * kPi / 2.0f); });
}

Action* easeSineInOut(Action* action) {
    return make<Ease>(action, [](float t) { return (1.0f - std::cos(t * kPi)) / 2.0f; });
}

Action* easeExponentialIn(Action* action) {
    return make<Ease>(action, [](float t) { return std::exp2(kHalvings * (t - 1.0f)); });
}

Action* easeExponentialOut(Action* action) {
    return make<Ease>(action, [](float t) { return 1.0f - std::exp2(-kHalvings * t); });
}

Action* easeBackOut(Action* action) {
    return make<Ease>(action, [](float t) {
        constexpr float kPull = 1.7f; // Overshoots by a tenth.
        const float left = 1.0f - t;
        return 1.0f + left * left * (kPull - (kPull + 1.0f) * left);
    });
}

Action* easeElasticOut(Action* action, float period) {
    return make<Ease>(action, [=](float t) {
        return 1.0f - std::exp2(-kHalvings * t) * std::cos(2.0f * kPi * t / period);
    });
}

} // namespace engine::act
