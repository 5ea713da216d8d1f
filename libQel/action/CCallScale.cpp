/*
 * Reports a moving value, thinned out by a mark that trails it. Starting resets the mark, and
 * reversing swaps the two ends.
 */
#include "libQel/action/CCallScale.h"

#include <cmath>

namespace qel {

engine::Action* CCallScale::reverse() const {
    return engine::make<CCallScale>(getDuration(), m_fTo, m_fFrom, m_fMinStep, m_call);
}

void CCallScale::onStart() {
    m_fMark = m_fFrom;
    m_bReportedFrom = false;
}

void CCallScale::update(float progress) {
    if (progress == 0.0f) {
        if (!std::exchange(m_bReportedFrom, true))
            m_call(m_fFrom);
        return;
    }

    const float span = m_fTo - m_fFrom;
    if (span == 0.0f || std::abs(span) < m_fMinStep || progress >= 1.0f) {
        m_call(m_fTo);
        return;
    }

    const float value = m_fFrom + span * progress;
    // The mark advances one step, not to the value: with steps of 10 from 0, a jump to 35 leaves
    // it at 10, so the next update reports again.
    const float nextMark = m_fMark + (span > 0.0f ? m_fMinStep : -m_fMinStep);
    if (span > 0.0f ? value > nextMark : value < nextMark) {
        m_fMark = nextMark;
        m_call(value);
    }
}

} // namespace qel
