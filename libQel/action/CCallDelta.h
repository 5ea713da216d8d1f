/*
 * Turns an action's progress into increments: each step multiplies the span by the progress and
 * reports the difference from what was covered before. A span of 10 stepped at 0.25 and then 1
 * reports 2.5 and 7.5.
 */
#pragma once

#include "libQel/action/CCopyableAction.h"
#include "libQel/base/Listener.h"

namespace qel {

/// Moves a value from one number to another and reports how much each step has added.
class CCallDelta : public CCopyableAction<CCallDelta> {
public:
    CCallDelta(float seconds, float span, ValueHandler call)
        : CCopyableAction(seconds), m_fSpan(span), m_call(std::move(call)) {}

    static CCallDelta* create(float seconds, float from, float to, auto* target, auto method) {
        return engine::make<CCallDelta>(seconds, to - from, ValueHandler(target, method));
    }

    Action* reverse() const override {
        return engine::make<CCallDelta>(getDuration(), -m_fSpan, m_call);
    }

    void update(float progress) override {
        const float covered = m_fSpan * progress;
        m_call(covered - std::exchange(m_fCovered, covered));
    }

private:
    // A second run must count from zero, or its first report would take back the whole earlier
    // span.
    void onStart() override { m_fCovered = 0.0f; }

    float m_fSpan;
    float m_fCovered = 0.0f;
    ValueHandler m_call;
};

} // namespace qel
