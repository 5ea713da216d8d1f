#pragma once

#include "libQel/base/CSprite.h"

/// The valley behind every menu, with the rays that turn over its sun.
class CMenuBackdrop : public engine::Node {
public:
    static constexpr const char* kValleyFile = "image/main_1.jpg";
    static constexpr const char* kRaysFrame = "main_2.png";
    /// Where the rays stand, in design points, unless a scene says otherwise.
    static constexpr engine::Vec2 kSunPlace{800.0f, 275.0f};

    static CMenuBackdrop* create(engine::Vec2 sunPlace = kSunPlace) {
        return engine::create<CMenuBackdrop>(sunPlace);
    }
    bool init(engine::Vec2 sunPlace);

    void onEnter() override;

    /// Brings the valley up out of the dark, once.
    void fadeIn(float seconds);

private:
    qel::CSprite* m_pValley = nullptr;
    qel::CSprite* m_pRays = nullptr;
};
