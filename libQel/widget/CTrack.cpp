/*
 * Keeps an uncut copy of the progress picture's frame and cuts each share afresh from that copy,
 * so a bar that has shrunk can grow again. `init` takes in the three sprites and then calls
 * `refresh`, which the derived class supplies and which a change of direction calls too.
 */
#include "libQel/widget/CTrack.h"

namespace qel {

using engine::SpriteFrame;

namespace {

/// The left or lower `length` points of a frame. It never reaches into the frame's neighbours.
SpriteFrame firstPartOf(SpriteFrame frame, Direction direction, float length) {
    engine::Rect& rect = frame.rect;
    const float whole = along(direction, rect.size().toVec2());
    // The trim counts towards the length but has no pixels to show: with a trim of 4 and a picture
    // of 100, a length of 54 shows 50.
    const float shown = std::clamp(length - along(direction, frame.trim), 0.0f, whole);
    if (direction == Direction::Horizontal) {
        rect.width = shown;
        frame.fullSize.width = length;
    } else {
        // A frame is counted from its top, unless it is stored turned.
        if (!frame.isRotated)
            rect.y += whole - shown;
        rect.height = shown;
        frame.fullSize.height = length;
    }
    return frame;
}

} // namespace

bool CTrack::init(CSprite* background, CSprite* progress, CSprite* thumb) {
    if (!CSprite::init())
        return false;
    m_pBackground = background;
    setProgressSprite(progress);
    m_pThumb = thumb;
    if (background)
        background->setTouchEnabled(true);
    for (CSprite* part : {background, progress, thumb}) {
        if (part)
            part->setPosition({});
        addChild(part);
    }
    // This comes last because `getLength` would measure the widget itself while `m_pBackground` is
    // unset.
    refresh();
    return true;
}

void CTrack::setTouchEnabled(bool isEnabled) {
    CSprite::setTouchEnabled(isEnabled);
    if (m_pBackground)
        m_pBackground->setTouchEnabled(isEnabled);
}

void CTrack::setDirection(Direction direction) {
    m_eDirection = direction;
    refresh();
}

void CTrack::setProgressSprite(CSprite* progress) {
    m_pProgress = progress;
    if (progress)
        m_wholeProgress = progress->getFrame();
}

void CTrack::setProgressSpritTextureRect(engine::Rect rect) {
    // The sprite on screen stays as it is until the next `showProgress`.
    m_wholeProgress = SpriteFrame::cut(m_wholeProgress.texture, rect, m_wholeProgress.isRotated);
}

void CTrack::showProgress(float share) {
    if (!m_pProgress)
        return;
    const float filled = share * getLength();
    m_pProgress->setFrame(firstPartOf(m_wholeProgress, m_eDirection, filled));
    // Sprites are placed by their centres. On a track of 200, a share of 0.25 fills 50 and moves
    // the sprite to -75, so it covers -100 to -50.
    m_pProgress->setPosition(toward(m_eDirection, (filled - getLength()) / 2.0f));
}

} // namespace qel
