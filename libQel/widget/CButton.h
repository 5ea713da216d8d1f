#pragma once

#include "libQel/base/CSprite.h"

namespace qel {

/// A sprite that swallows its touches and answers a press with another frame, a sound and an
/// action. A title picture sits at its centre. Hear its clicks with `listenTouch`.
class CButton : public CSprite {
public:
    static CButton* create(const std::string& normalFrame = {}, const std::string& touchFrame = {},
                           const std::string& titleFrame = {}, const std::string& touchSound = {},
                           engine::Action* touchBeginAction = nullptr,
                           engine::Action* touchEndAction = nullptr,
                           engine::Action* showAction = nullptr,
                           engine::Action* hideAction = nullptr) {
        return engine::create<CButton>(normalFrame, touchFrame, titleFrame, touchSound,
                                       touchBeginAction, touchEndAction, showAction, hideAction);
    }
    bool init(const std::string& normalFrame = {}, const std::string& touchFrame = {},
              const std::string& titleFrame = {}, const std::string& touchSound = {},
              engine::Action* touchBeginAction = nullptr, engine::Action* touchEndAction = nullptr,
              engine::Action* showAction = nullptr, engine::Action* hideAction = nullptr);

    /// Shown at once.
    void setNormalSpriteFrameName(const std::string& name);
    const std::string& getNormalSpriteFrameName() const { return m_sNormalFrame; }
    void setTouchSpriteFrameName(const std::string& name) { m_sTouchFrame = name; }
    const std::string& getTouchSpriteFrameName() const { return m_sTouchFrame; }
    /// The title is visible exactly when the name is not empty.
    void setTitleSpriteFrameName(const std::string& name);
    const std::string& getTitleSpriteFrameName() const { return m_sTitleFrame; }
    CSprite* getSpriteTitle() const { return m_pSpriteTitle; }
    void setTouchSoundName(const std::string& name) { m_sTouchSound = name; }
    const std::string& getTouchSoundName() const { return m_sTouchSound; }

    void setTouchBeginAction(engine::Action* action) { m_pTouchBeginAction = action; }
    /// Runs when the press ends, is cancelled or leaves the button.
    void setTouchEndAction(engine::Action* action) { m_pTouchEndAction = action; }

    /// A disabled button looks the same, and lets touches through.
    void setEnabled(bool isEnabled) { m_bEnabled = isEnabled; }
    bool getEnabled() const { return m_bEnabled; }

protected:
    bool touchBegan(const engine::Touch& touch) override;
    void touchMoved(const engine::Touch& touch) override;
    void touchEnded(const engine::Touch& touch) override;
    void touchCancelled(const engine::Touch& touch) override;

private:
    void springBack();

    std::string m_sNormalFrame;
    std::string m_sTouchFrame;
    std::string m_sTitleFrame;
    std::string m_sTouchSound;
    engine::Ptr<CSprite> m_pSpriteTitle;
    engine::Ptr<engine::Action> m_pTouchBeginAction;
    engine::Ptr<engine::Action> m_pTouchEndAction;
    bool m_bEnabled = true;
};

} // namespace qel
