#pragma once

#include "engine/scene/Node.h"
#include "libQel/action/CCopyableAction.h"

namespace qel {

/// Sets the node's depth among its siblings, at once.
class CZorder : public CCopyableAction<CZorder> {
public:
    explicit CZorder(int zOrder) : m_iZOrder(zOrder) {}

    static CZorder* create(int zOrder) { return engine::make<CZorder>(zOrder); }

    void update(float) override { getNode()->setZOrder(m_iZOrder); }

private:
    int m_iZOrder;
};

} // namespace qel
