/*
 * Cuts a picture into a three by three grid of sprites and lays them out again for each content
 * size. `init` looks up the frame and hands its texture on to `updateWithBatchNode`, which cuts
 * the parts, puts them in the batch and sets the size. That last step reaches `placeParts` through
 * `setContentSize`, so all nine parts must exist by then. Cutting and placing share `cell`, with
 * cuts in the picture the first time and in the wanted size the second.
 */
#include "libQel/widget/CSpriteDot9.h"

namespace qel {

using engine::Rect;
using engine::Vec2;

namespace {

constexpr size_t kBands = 3;

/// Where the three bands begin, and where the last one ends: x for columns and y for rows.
using Cuts = std::array<Vec2, kBands + 1>;

// Index 5 is column 2 of row 1: the right edge, halfway up.
Rect cell(const Cuts& cuts, size_t index) {
    const size_t column = index % kBands;
    const size_t row = index / kBands;
    return {cuts[column].x, cuts[row].y, cuts[column + 1].x - cuts[column].x,
            cuts[row + 1].y - cuts[row].y};
}

/// Where a part of a picture, counted from its lower left, lies in the picture's texture.
Rect inTexture(Rect part, Rect picture, bool isRotated) {
    // Texture rows count from the top, so an upright part's y is turned over; in a rotated
    // picture, x and y change places instead. For the part {10, 0, 20, 10} of a 40 by 30 picture,
    // the offset is (10, 20) upright and (0, 10) rotated.
    const Vec2 offset =
        isRotated ? Vec2{part.y, part.x} : Vec2{part.x, picture.height - part.maxY()};
    return Rect::at(picture.origin() + offset, part.size());
}

float stretch(float wanted, float natural) {
    return natural > 0.0f ? wanted / natural : 1.0f;
}

} // namespace

bool CSpriteDot9::init(const std::string& frameName, Rect capInsets) {
    const engine::SpriteFrame* frame = engine::FrameCache::get().require(frameName);
    return frame && CSprite::init() &&
           initWithBatchNode(engine::SpriteBatch::create(frame->texture), frame->rect,
                             frame->isRotated, capInsets);
}

bool CSpriteDot9::initWithBatchNode(engine::SpriteBatch* batch, Rect rect, bool isRotated,
                                    Rect capInsets) {
    setAnchor({0.5f, 0.5f});
    return updateWithBatchNode(batch, rect, isRotated, capInsets);
}

bool CSpriteDot9::updateWithBatchNode(engine::SpriteBatch* batch, Rect rect, bool isRotated,
                                      Rect capInsets) {
    if (!batch)
        return false;
    // The batch may already be a child of this node, and removing the children could then drop the
    // last reference to it.
    const engine::Ptr<engine::SpriteBatch> keepAlive = batch;
    removeAllChildren();
    batch->removeAllChildren();
    m_parts.clear();

    if (rect == Rect{})
        rect = Rect::at({}, batch->getTexture()->getSize());
    const Vec2 whole = rect.size().toVec2();
    const bool isInThirds = capInsets == Rect{};
    const Vec2 low = isInThirds ? whole / 3.0f : capInsets.origin();
    const Vec2 middle = isInThirds ? low : capInsets.size().toVec2();
    // A picture 30 wide is cut at 0, 10, 20 and 30 in thirds, or at 0, 8, 22 and 30 with insets
    // that start at 8 and are 14 wide.
    const Cuts cuts{Vec2{}, low, low + middle, whole};

    for (size_t index = 0; index < kBands * kBands; ++index) {
        engine::Sprite* part = m_parts.emplace_back(engine::Sprite::create());
        part->setFrame(engine::SpriteFrame::cut(
            batch->getTexture(), inTexture(cell(cuts, index), rect, isRotated), isRotated));
        // `placeParts` positions each part by its lower left corner.
        part->setAnchor({});
        batch->addChild(part);
    }
    addChild(batch);
    setContentSize(rect.size());
    return true;
}

void CSpriteDot9::setContentSize(engine::Size size) {
    CSprite::setContentSize(size);
    // A size may be set before there are parts, and `placeParts` needs a first and a last one.
    if (!m_parts.empty())
        placeParts();
}

void CSpriteDot9::placeParts() {
    const Vec2 whole = getContentSize().toVec2();
    // The first part is the lower left corner and the last the upper right, so their natural sizes
    // fix the outer bands. A picture 30 wide in thirds, set to 100, has cuts at 0, 10, 90 and 100,
    // and its middle is scaled by 8.
    const Cuts cuts{Vec2{}, m_parts.front()->getContentSize().toVec2(),
                    whole - m_parts.back()->getContentSize().toVec2(), whole};
    for (size_t index = 0; index < m_parts.size(); ++index) {
        engine::Sprite& part = *m_parts[index];
        const Rect place = cell(cuts, index);
        const engine::Size natural = part.getContentSize();
        part.setPosition(place.origin());
        part.setScale({stretch(place.width, natural.width), stretch(place.height, natural.height)});
    }
}

} // namespace qel
