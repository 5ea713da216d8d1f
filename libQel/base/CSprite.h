#pragma once

#include "engine/scene/Sprite.h"
#include "libQel/base/CBaseNode.h"
#include "libQel/base/SpriteCreators.h"

#include <string>

namespace qel {

/// The toolkit's sprite, and the base of most of what the game shows. Once its touch is enabled it
/// claims the touches that land on it while it can be seen; one that ends on it, near where it
/// began, is a click. Wherever the toolkit takes the name of a frame, an empty one means none.
class CSprite : public CBaseNode<CSprite, engine::Sprite>, public SpriteCreators<CSprite> {
public:
    /// How far, in points, a click may end from where it began.
    static constexpr float kClickReach = 20.0f;

    CSprite() : CBaseNode(Kind::Sprite) {}

    static CSprite* create(const std::string& frameName = {}, engine::Action* showAction = nullptr,
                           engine::Action* hideAction = nullptr) {
        return engine::create<CSprite>(frameName, showAction, hideAction);
    }
    static CSprite* createWithContentSize(engine::Size size);
    static CSprite* createWithColor(engine::Rgb color, engine::Rect rect);
    /// Null for an empty name.
    static CSprite* createIfNamed(const std::string& frameName) {
        return frameName.empty() ? nullptr : create(frameName);
    }

    bool init(const std::string& frameName = {}, engine::Action* showAction = nullptr,
              engine::Action* hideAction = nullptr);
    bool initWithFrame(const engine::SpriteFrame& frame);

    /// The picture stays when the name is empty, or unknown (which is logged as an error).
    void setDisplayFrameName(const std::string& name);
    /// The name given to `init`, whatever is shown by now.
    const std::string& getSpriteFrameName() const { return m_sSpriteFrameName; }
    void setSpriteFrameName(const std::string& name) { m_sSpriteFrameName = name; }

    int getSubTag() const { return m_iSubTag; }
    void setSubTag(int subTag) { m_iSubTag = subTag; }

    /// The content box in the parent's space, as if neither scaled nor turned.
    engine::Rect rect() const;
    bool isTouchInside(const engine::Touch& touch) const;
    /// Whether it is too far for a click from where the last claimed touch began.
    bool isTouchMoved(const engine::Touch& touch) const;

    void onEnter() override;

protected:
    bool touchBegan(const engine::Touch& touch) override;
    void touchEnded(const engine::Touch& touch) override;

private:
    std::string m_sSpriteFrameName;
    int m_iSubTag = 0;
    engine::Vec2 m_touchStart;
};

} // namespace qel
