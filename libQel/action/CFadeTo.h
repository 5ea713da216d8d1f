#pragma once

#include "engine/scene/ColorNode.h"
#include "libQel/action/CCopyableAction.h"

namespace qel {

/// Fades between two given opacities, whatever the node's was. Nodes without one are left alone.
class CFadeTo : public CCopyableAction<CFadeTo> {
public:
    CFadeTo(float seconds, float from, float to)
        : CCopyableAction(seconds), m_fFrom(from), m_fTo(to) {}

    static CFadeTo* create(float seconds, float from, float to) {
        return engine::make<CFadeTo>(seconds, from, to);
    }

    Action* reverse() const override { return create(getDuration(), m_fTo, m_fFrom); }

    void update(float progress) override {
        const auto opacity = static_cast<int>(m_fFrom + (m_fTo - m_fFrom) * progress);
        if (auto* node = dynamic_cast<engine::ColorNode*>(getNode()))
            node->setOpacity(static_cast<std::uint8_t>(opacity));
    }

private:
    float m_fFrom;
    float m_fTo;
};

} // namespace qel
