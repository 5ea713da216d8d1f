#pragma once

#include "libQel/base/CSprite.h"

#include <cstdint>

namespace qel {

/// A sprite that a `CContactLayer` files under its category and moves in every frame.
class CContactSprite : public CSprite, public SpriteCreators<CContactSprite> {
    using Creators = SpriteCreators<CContactSprite>;

public:
    static CContactSprite* create(const std::string& frameName = {},
                                  engine::Action* showAction = nullptr,
                                  engine::Action* hideAction = nullptr) {
        return engine::create<CContactSprite>(frameName, showAction, hideAction);
    }
    using Creators::createWithFile, Creators::createWithTexture;
    using Creators::createWithSpriteFrame, Creators::createWithSpriteFrameName;

    /// One frame's move, however long the frame was.
    virtual void updateContact(float /*seconds*/) {
        if (m_velocity != engine::Vec2{})
            setPosition(getPosition() + m_velocity);
    }

    /// Points a frame.
    void setLinearVelocity(engine::Vec2 velocity) { m_velocity = velocity; }
    engine::Vec2 getLinearVelocity() const { return m_velocity; }
    /// Change it only while the sprite is in no layer, or the layer will not find it again.
    void setCategoryBits(std::uint32_t bits) { m_uCategoryBits = bits; }
    std::uint32_t getCategoryBits() const { return m_uCategoryBits; }
    /// For the owner to choose pairs by; the layer does not read it.
    void setMaskBits(std::uint32_t bits) { m_uMaskBits = bits; }
    std::uint32_t getMaskBits() const { return m_uMaskBits; }

private:
    engine::Vec2 m_velocity;
    std::uint32_t m_uCategoryBits = 0;
    std::uint32_t m_uMaskBits = 0;
};

} // namespace qel
