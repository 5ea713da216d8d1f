/*
 * Holds a frame name until the action is stepped, then passes it to its node if that is a
 * `CSprite`; other nodes are left alone. The progress is ignored, and an empty name changes
 * nothing, because the sprite skips it.
 */
#pragma once

#include "libQel/action/CCopyableAction.h"
#include "libQel/base/CSprite.h"

namespace qel {

/// Shows a named frame on a toolkit sprite, at once.
class CSetDisplayFrameName : public CCopyableAction<CSetDisplayFrameName> {
public:
    explicit CSetDisplayFrameName(std::string name) : m_sFrameName(std::move(name)) {}

    static CSetDisplayFrameName* create(const std::string& name) {
        return engine::make<CSetDisplayFrameName>(name);
    }

    const std::string& getDisplayFrameName() const { return m_sFrameName; }
    void setDisplayFrameName(const std::string& name) { m_sFrameName = name; }

    void update(float) override {
        if (auto* sprite = dynamic_cast<CSprite*>(getNode()))
            sprite->setDisplayFrameName(m_sFrameName);
    }

private:
    std::string m_sFrameName;
};

} // namespace qel
