#pragma once

#include "libQel/action/CCopyableAction.h"
#include "libQel/base/Listener.h"

namespace qel {

/// Calls a member function once, when its time is up; never, if it is stopped before.
class CCallDelay : public CCopyableAction<CCallDelay> {
public:
    CCallDelay(float seconds, Listener<> call)
        : CCopyableAction(seconds), m_call(std::move(call)) {}

    /// Any arguments are copied now and passed to the method then.
    template <class... Args>
    static CCallDelay* create(float seconds, auto* target, auto method, Args... args) {
        const Listener<Args...> call(target, method);
        return engine::make<CCallDelay>(seconds, [=] { call(args...); });
    }

    void update(float progress) override {
        if (progress == 1.0f)
            m_call();
    }

private:
    Listener<> m_call;
};

} // namespace qel
