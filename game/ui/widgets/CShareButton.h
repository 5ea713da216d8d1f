#pragma once

#include "libQel/widget/CButton.h"

enum class ShareButtonType : int {
    Achievements = 1,
    Back = 2,
    Resume = 3,
    Shop = 4,
    Settings = 5,
    Pause = 6,
    Restart = 7,
    LevelMap = 8,
    Dragon = 9,
    Close = 10,
};

/// The round button with an icon that stands along the top of most scenes.
class CShareButton : public qel::CButton {
public:
    static CShareButton* create(ShareButtonType type) { return engine::create<CShareButton>(type); }
    bool init(ShareButtonType type);

    /// On the screen, the place of the button that is `index` places left of the top right corner.
    static engine::Vec2 cornerPlace(int index = 0);

    ShareButtonType getType() const { return m_eType; }

private:
    ShareButtonType m_eType = ShareButtonType::Achievements;
};
