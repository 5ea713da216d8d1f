#pragma once

#include "libQel/base/CSprite.h"

enum class MenuButtonType : int { Resume = 1, Music = 2, Leave = 3 };

/// One line of the pause menu. Hear its clicks with `listenTouch`.
class CMenuButton : public qel::CSprite {
public:
    static CMenuButton* create(MenuButtonType type) { return engine::create<CMenuButton>(type); }
    bool init(MenuButtonType type);

    MenuButtonType getType() const { return m_eType; }
    void setType(MenuButtonType type);
    /// The music line says whether the music is on.
    void refresh();

private:
    MenuButtonType m_eType = MenuButtonType::Resume;
    qel::CSprite* m_pLabel = nullptr;
};
