#pragma once

#include "libQel/action/CCallDelay.h"

namespace qel {

/// Calls a member function at the next action step, or when its turn in a sequence comes.
class CCallInstant {
public:
    CCallInstant() = delete;

    static engine::Action* create(auto* target, auto method, auto... args) {
        return CCallDelay::create(0.0f, target, method, args...);
    }
};

} // namespace qel
