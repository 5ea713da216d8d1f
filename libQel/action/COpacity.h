#pragma once

#include "libQel/action/CFadeTo.h"

namespace qel {

/// Sets the opacity at once. Nodes without one are left alone.
class COpacity {
public:
    COpacity() = delete;

    static engine::Action* create(int opacity) {
        return CFadeTo::create(0.0f, static_cast<float>(opacity), static_cast<float>(opacity));
    }
};

} // namespace qel
