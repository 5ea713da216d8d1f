#pragma once

#include "engine/scene/ProgressBar.h"
#include "libQel/base/CSprite.h"
#include "libQel/widget/Direction.h"

namespace qel {

/// What the slider and the switch share: a background centred on the origin, a progress picture
/// that fills it from the left or from below, and a thumb. Any of the three may be missing. It is
/// the background that takes the touches, and it does so from the start.
class CTrack : public CSprite {
public:
    /// Also the background's.
    void setTouchEnabled(bool isEnabled) override;

    void setDirection(Direction direction);
    Direction getDirection() const { return m_eDirection; }

    // The setters leave it to the caller to add the new sprite and to remove the old one.
    void setBackgroundSprite(CSprite* background) { m_pBackground = background; }
    CSprite* getBackgroundSprite() const { return m_pBackground; }
    /// What the sprite shows now is taken for the whole progress picture.
    void setProgressSprite(CSprite* progress);
    CSprite* getProgressSprite() const { return m_pProgress; }
    void setThumbSprite(CSprite* thumb) { m_pThumb = thumb; }
    CSprite* getThumbSprite() const { return m_pThumb; }
    /// Only kept for the owner, who drives it.
    void setProgressTimerSprite(engine::ProgressBar* timer) { m_pProgressTimer = timer; }
    engine::ProgressBar* getProgressTimerSprite() const { return m_pProgressTimer; }

    /// The whole of the progress picture, as it was at first, within its texture.
    engine::Rect getProgressSpritTextureRect() const { return m_wholeProgress.rect; }
    void setProgressSpritTextureRect(engine::Rect rect);

    /// Brings the pictures up to date.
    virtual void refresh() = 0;

protected:
    bool init(CSprite* background, CSprite* progress, CSprite* thumb);

    /// The background, or without one the widget itself.
    const CSprite& getTrack() const { return *(m_pBackground ? m_pBackground.get() : this); }
    float getLength() const { return along(m_eDirection, getTrack().getContentSize().toVec2()); }
    /// Cuts the progress picture to a share of the track's length.
    void showProgress(float share);

private:
    engine::Ptr<CSprite> m_pBackground;
    engine::Ptr<CSprite> m_pProgress;
    engine::Ptr<CSprite> m_pThumb;
    engine::Ptr<engine::ProgressBar> m_pProgressTimer;
    engine::SpriteFrame m_wholeProgress;
    Direction m_eDirection = Direction::Horizontal;
};

} // namespace qel
