#pragma once

#include "libQel/action/CCopyableAction.h"
#include "libQel/base/Listener.h"

namespace qel {

/// Moves a value from one number to another and reports it: the first number first, the second
/// last, and in between about once for each `minStep` it has gone. It never goes past the second,
/// whatever easing drives it.
class CCallScale : public CCopyableAction<CCallScale> {
public:
    CCallScale(float seconds, float from, float to, float minStep, ValueHandler call)
        : CCopyableAction(seconds), m_fFrom(from), m_fTo(to), m_fMinStep(minStep), m_fMark(from),
          m_call(std::move(call)) {}

    static CCallScale* create(float seconds, float from, float to, float minStep, auto* target,
                              auto method) {
        return engine::make<CCallScale>(seconds, from, to, minStep, ValueHandler(target, method));
    }
    static CCallScale* create(float seconds, float from, float to, auto* target, auto method) {
        return create(seconds, from, to, 0.0f, target, method);
    }

    Action* reverse() const override;
    void update(float progress) override;

private:
    void onStart() override;

    float m_fFrom;
    float m_fTo;
    float m_fMinStep;
    /// Follows the value by one minimum step for each report.
    float m_fMark;
    bool m_bReportedFrom = false;
    ValueHandler m_call;
};

} // namespace qel
