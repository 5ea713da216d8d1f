#pragma once

#include "engine/render/FrameCache.h"
#include "engine/render/TextureCache.h"

#include <optional>

namespace qel {

/// The ways to make a sprite `T` straight from a picture. They run `T::initWithFrame(lead...,
/// frame)` in place of `init`, so such a sprite has no show or hide action. Each gives null when
/// there is no such picture.
template <class T, class... Lead>
class SpriteCreators {
public:
    static T* createWithSpriteFrame(Lead... lead, const engine::SpriteFrame* frame) {
        T* sprite = frame ? engine::make<T>() : nullptr;
        return sprite && sprite->initWithFrame(lead..., *frame) ? sprite : nullptr;
    }

    static T* createWithSpriteFrameName(Lead... lead, const std::string& name) {
        return createWithSpriteFrame(lead..., engine::FrameCache::get().require(name));
    }

    static T* createWithTexture(Lead... lead, engine::Texture* texture,
                                std::optional<engine::Rect> part = {}) {
        if (!texture)
            return nullptr;
        const auto frame = engine::SpriteFrame::cut(
            texture, part.value_or(engine::Rect::at({}, texture->getSize())));
        return createWithSpriteFrame(lead..., &frame);
    }

    static T* createWithFile(Lead... lead, const std::string& path,
                             std::optional<engine::Rect> part = {}) {
        return createWithTexture(lead..., engine::TextureCache::get().load(path), part);
    }
};

} // namespace qel
