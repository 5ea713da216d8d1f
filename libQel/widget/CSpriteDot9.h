#pragma once

#include "engine/scene/SpriteBatch.h"
#include "libQel/base/CSprite.h"

namespace qel {

/// A picture cut into nine, so that it can take any content size with its corners unstretched.
///
/// `capInsets` is the middle part, counted from the picture's lower left; the zero rectangle cuts
/// the picture into thirds.
class CSpriteDot9 : public CSprite {
public:
    /// Null when there is no such frame.
    static CSpriteDot9* create(const std::string& frameName, engine::Rect capInsets = {}) {
        return engine::create<CSpriteDot9>(frameName, capInsets);
    }
    bool init(const std::string& frameName, engine::Rect capInsets = {});
    /// `updateWithBatchNode`, which also puts the anchor back in the middle.
    bool initWithBatchNode(engine::SpriteBatch* batch, engine::Rect rect, bool isRotated,
                           engine::Rect capInsets);

    /// Cuts its parts anew from `rect` of the batch's texture, the zero rectangle meaning all of
    /// it, and takes that size. It drops all the children that it and the batch had.
    bool updateWithBatchNode(engine::SpriteBatch* batch, engine::Rect rect, bool isRotated,
                             engine::Rect capInsets);

    void setContentSize(engine::Size size) override;

private:
    void placeParts();

    /// Row by row from the bottom, each from the left.
    std::vector<engine::Ptr<engine::Sprite>> m_parts;
};

} // namespace qel
