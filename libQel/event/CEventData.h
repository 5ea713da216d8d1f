#pragma once

#include "engine/core/Dictionary.h"

namespace qel {

/// The payload of an event: boxed numbers, points and game objects by name.
class CEventData : public engine::Dictionary {
public:
    static CEventData* create() { return engine::make<CEventData>(); }

    /// A payload of its own that holds the same objects.
    static CEventData* createWithDictionary(const engine::Dictionary* source) {
        return source ? engine::make<CEventData>(*source) : create();
    }

    CEventData() = default;
    explicit CEventData(const engine::Dictionary& source) : Dictionary(source) {}
};

} // namespace qel
