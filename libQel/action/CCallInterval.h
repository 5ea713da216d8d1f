#pragma once

#include "libQel/action/CCopyableAction.h"
#include "libQel/base/Listener.h"

namespace qel {

/// Calls a member function at every step of its duration.
class CCallInterval : public CCopyableAction<CCallInterval> {
public:
    CCallInterval(float seconds, ValueHandler call)
        : CCopyableAction(seconds), m_call(std::move(call)) {}

    /// The method takes the progress, from 0 to 1, or nothing.
    static CCallInterval* create(float seconds, auto* target, auto method) {
        return engine::make<CCallInterval>(seconds, ValueHandler(target, method));
    }

    /// The method takes the progress and the object, or only the object.
    template <class Target, class Method, class T>
    static CCallInterval* create(float seconds, Target* target, Method method, T* object) {
        if constexpr (std::is_invocable_v<Method, Target*, T*>) {
            const Listener<T*> call(target, method);
            return engine::make<CCallInterval>(seconds, [=] { call(object); });
        } else {
            const Listener<float, T*> call(target, method);
            return engine::make<CCallInterval>(seconds, [=](float share) { call(share, object); });
        }
    }

    void update(float progress) override { m_call(progress); }

private:
    ValueHandler m_call;
};

} // namespace qel
