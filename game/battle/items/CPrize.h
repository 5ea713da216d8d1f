#pragma once

#include "game/battle/items/PrizeType.h"
#include "libQel/base/CSprite.h"

/// A pickup in its bubble. It waits where it fell until it is tapped, pays once, and flies off.
class CPrize : public qel::CSprite {
public:
    static CPrize* create(PrizeType type, engine::Vec2 point) {
        return engine::create<CPrize>(type, point);
    }
    bool init(PrizeType type, engine::Vec2 point);

    /// Puts it at the point, to wait for a tap.
    void reset(engine::Vec2 point);
    void recycle();

    PrizeType getType() const { return m_eType; }
    /// Whether it still waits for its tap.
    bool getActive() const { return isTouchEnabled(); }

private:
    void onTouchEnded(qel::CSprite* sender, const engine::Touch& touch);
    engine::Action* flyAway() const;
    void grant() const;

    PrizeType m_eType = PrizeType::Power;
    qel::CSprite* m_pPicture = nullptr;
};
