#pragma once

#include "libQel/base/CSprite.h"

enum class MenuButtonType : int { Resume = 1, Music = 2, Leave = 3 };

/// One line of the pause menu. Hear its clicks with `listenTouch`.
class CMenuButton : public qel::CSprite {
public:
    static CMenuButton* create(MenuButtonType type) { return engine::create<CMenuButton>(type); }
    bool init(MenuButtonType type);

    /// The music line says whether the music is on.
    void refresh();

private:
    MenuButtonType m_eType = MenuButtonType::Resume;
    qel::CSprite* m_pLabel = nullptr;
};

enum class PropButtonType : int { BigGift = 1, NuclearPack = 2 };

/// The ribbon over the pause menu, which asks the hub to present its offer.
class CPropButton : public qel::CSprite {
public:
    static CPropButton* create(PropButtonType type) { return engine::create<CPropButton>(type); }
    bool init(PropButtonType type);
};
