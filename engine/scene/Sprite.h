#pragma once

#include "engine/render/DrawList.h"
#include "engine/render/FrameCache.h"
#include "engine/scene/ColorNode.h"

#include <string>

namespace engine {

/// A node that shows one picture, anchored at its centre. Showing a frame makes the frame's
/// untrimmed size the content size. A new sprite has no picture and no size.
class Sprite : public ColorNode {
public:
    Sprite() { setAnchor({0.5f, 0.5f}); }

    static Sprite* create() { return make<Sprite>(); }

    void setFrame(const SpriteFrame& frame);
    const SpriteFrame& getFrame() const { return m_frame; }
    /// Shows a frame from the frame cache. One that is not there is logged as an error, the
    /// picture stays, and the answer is false.
    bool setFrameByName(const std::string& name);
    /// Shows a whole texture. False for a null one.
    bool setTexture(Texture* texture);
    Texture* getTexture() const { return m_frame.texture; }

    /// Shows another part of the same texture, stored the same way round, and takes its size.
    /// A negative height reaches up from `y`. With no texture it is a block of the sprite's colour.
    void setTextureRect(Rect rect);
    Rect getTextureRect() const { return m_frame.rect; }
    bool isTextureRotated() const { return m_frame.isRotated; }

    /// A flip mirrors the picture within the content box; anchor and children stay.
    void setFlippedX(bool isFlipped) { m_flip.x = isFlipped; }
    void setFlippedY(bool isFlipped) { m_flip.y = isFlipped; }
    bool isFlippedX() const { return m_flip.x; }
    bool isFlippedY() const { return m_flip.y; }

    void setBlend(Blend blend) { m_blend = blend; }
    Blend getBlend() const { return m_blend; }

protected:
    void draw(DrawList& list, const Transform& toWorld) override;

private:
    SpriteFrame m_frame;
    Flip m_flip;
    Blend m_blend = Blend::Normal;
};

} // namespace engine
