#include "tools/playtest/campaign/Finger.h"

#include "libQel/common/CRandom.h"
#include "libQel/common/Screen.h"
#include "tests/support/Stage.h"

namespace playtest {
namespace {

using engine::Vec2;

/// Each frame it covers this share of the way that is left, but no more than the longest step.
constexpr float kEagerness = 0.2f;
constexpr float kLongestStep = 30.0f;
constexpr float kNearEnough = 25.0f;
constexpr int kTapFrames = 5;
/// The share of its stray that lasts to the next frame: it drifts rather than jitters.
constexpr float kStrayMemory = 0.95f;

} // namespace

Finger::Finger(float waver) : m_waver(waver), m_intended(PointCenter) {}

bool Finger::hold(Vec2 place, const Judge& judge) {
    if (m_tapFrames > 0)
        lift();
    const bool hasArrived = approach(place);
    if (m_pressedAt) {
        test::moveTo(getTip());
    } else if (hasArrived && mayComeDown(judge)) {
        m_pressedAt = getTip();
        test::press(getTip());
    }
    return hasArrived && m_pressedAt;
}

bool Finger::tap(Vec2 place, const Judge& judge) {
    if (m_tapFrames == 0) {
        lift();
        if (!approach(place) || !mayComeDown(judge))
            return false;
        test::press(getTip());
    }
    if (++m_tapFrames < kTapFrames)
        return false;
    lift();
    return true;
}

void Finger::lift() {
    if (m_pressedAt || m_tapFrames > 0)
        test::release(getTip());
    m_pressedAt.reset();
    m_tapFrames = 0;
}

bool Finger::approach(Vec2 place) {
    // Even nudges of this size keep the stray's standard deviation at the waver.
    const float nudge = m_waver * std::sqrt(3.0f * (1.0f - kStrayMemory * kStrayMemory));
    m_stray = m_stray * kStrayMemory +
              Vec2{qel::CRandom::get(-nudge, nudge), qel::CRandom::get(-nudge, nudge)};

    const Vec2 way = place - m_intended;
    m_intended += way.unit() * std::min(way.length() * kEagerness, kLongestStep);
    return m_intended.distanceTo(place) < kNearEnough;
}

} // namespace playtest
