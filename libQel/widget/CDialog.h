#pragma once

#include "libQel/base/CLayerColor.h"
#include "libQel/base/CSprite.h"

namespace qel {

/// A panel that starts hidden, opens with `show` and is asked for touches ahead of the scene.
/// A modal one has a background over the whole screen that swallows every touch its buttons leave.
class CDialog : public CSprite {
public:
    static constexpr int kTouchPriority = -3000;

    /// The background dims the screen, or shows `backgroundFrame` where one is given.
    static CDialog* create(const std::string& frameName = {},
                           const std::string& backgroundFrame = {},
                           engine::Action* showAction = nullptr,
                           engine::Action* hideAction = nullptr, bool isModal = true) {
        return engine::create<CDialog>(frameName, backgroundFrame, showAction, hideAction, isModal);
    }
    bool init(const std::string& frameName = {}, const std::string& backgroundFrame = {},
              engine::Action* showAction = nullptr, engine::Action* hideAction = nullptr,
              bool isModal = true);

    /// The background stays at the parent's origin. The moved listener is not called.
    void setPosition(engine::Vec2 position) override;

    bool getIsModal() const { return m_bIsModal; }
    /// Whether a touch on the background hides the dialog, as it does at first.
    void setIsTouchBackgroundHide(bool hides) { m_bIsTouchBackgroundHide = hides; }
    bool getIsTouchBackgroundHide() const { return m_bIsTouchBackgroundHide; }
    /// Null unless it is modal.
    CLayerColor* getBackground() const { return m_pBackground; }
    void setBackground(CLayerColor* background) { m_pBackground = background; }
    void setBackgroundOpacity(int opacity);
    int getBackgroundOpacity() const { return m_iBackgroundOpacity; }

    void onBackgroundTouch();
    /// The background's picture hears touches only once the owner has enabled them on it.
    void onBackgroundSpriteTouch() { onBackgroundTouch(); }

private:
    void addBackground(const std::string& frameName);

    engine::Ptr<CLayerColor> m_pBackground;
    int m_iBackgroundOpacity = 120;
    bool m_bIsTouchBackgroundHide = true;
    bool m_bIsModal = true;
};

} // namespace qel
