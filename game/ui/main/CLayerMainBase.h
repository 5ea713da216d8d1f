#pragma once

#include "game/ui/main/CDragonCarousel.h"
#include "libQel/base/CLayer.h"
#include "libQel/event/CSubscriptions.h"

class CDialogDragonBuy;

/// The start page: the title over the dragon carousel, which arrows and swipes turn. The start
/// button and the dragon in front lead to the upgrade page, or to the offer of the diamonds that a
/// locked dragon would cost.
class CLayerMainBase : public qel::CLayer {
public:
    static CLayerMainBase* create() { return engine::create<CLayerMainBase>(); }
    bool init();

    void onEnter() override;
    void onExit() override;

protected:
    bool touchBegan(const engine::Touch& touch) override;
    void touchMoved(const engine::Touch& touch) override;
    void touchEnded(const engine::Touch& touch) override;

private:
    void addTitle();
    /// The carousel, and the arrows that turn it.
    void onHero();
    void addArrow(CDragonCarousel::Side side);
    void addStartButton();

    void update(float seconds);
    /// Closes the offer.
    void refresh();
    /// Only the dragon in front takes taps, and it is already the selected one.
    void onTouchDragonButton();
    void onTouchLeftButton();
    void onTouchRightButton();
    void onTouchStartButton();

    qel::CSprite* m_pTitle = nullptr;
    CDragonCarousel* m_pCarousel = nullptr;
    qel::CButton* m_pStartButton = nullptr;
    CDialogDragonBuy* m_pDialogDragonBuy = nullptr;
    /// In screen points, where the swipe began and where it last moved to.
    float m_fSwipeStartX = 0.0f;
    float m_fSwipeX = 0.0f;
    qel::CSubscriptions m_subscriptions;
};
