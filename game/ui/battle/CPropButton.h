#pragma once

#include "libQel/base/CSprite.h"

enum class PropButtonType : int { BigGift = 1, NuclearPack = 2 };

/// The ribbon over the pause menu, which asks the hub to present its offer.
class CPropButton : public qel::CSprite {
public:
    static CPropButton* create(PropButtonType type) { return engine::create<CPropButton>(type); }
    bool init(PropButtonType type);

    PropButtonType getType() const { return m_eType; }
    void setType(PropButtonType type);

private:
    void onTouchEnded(const qel::CSprite* sender, const engine::Touch& touch);

    PropButtonType m_eType = PropButtonType::BigGift;
};
