/*
 * Every way of choosing a picture ends in `setFrame`, which keeps the frame and the content size
 * in step, and `draw` hands that frame to the draw list.
 */
#include "engine/scene/Sprite.h"

namespace engine {

void Sprite::setFrame(const SpriteFrame& frame) {
    m_frame = frame;
    setContentSize(frame.fullSize);
}

bool Sprite::setFrameByName(const std::string& name) {
    const SpriteFrame* frame = FrameCache::get().require(name);
    if (frame)
        setFrame(*frame);
    return frame != nullptr;
}

bool Sprite::setTexture(Texture* texture) {
    if (texture)
        setFrame(SpriteFrame::cut(texture, Rect::at({}, texture->getSize())));
    return texture != nullptr;
}

void Sprite::setTextureRect(Rect rect) {
    // The same area is described from its other edge: y 30 with height -10 becomes y 20 with
    // height 10.
    if (rect.height < 0.0f) {
        rect.y += rect.height;
        rect.height = -rect.height;
    }
    setFrame(SpriteFrame::cut(m_frame.texture, rect, m_frame.isRotated));
}

void Sprite::draw(DrawList& list, const Transform& toWorld) {
    if (m_frame.rect.width > 0.0f && m_frame.rect.height > 0.0f)
        list.addFrame(toWorld, m_frame, getShownColor(), m_flip, m_blend);
}

} // namespace engine
