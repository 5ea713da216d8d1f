#pragma once

#include "game/ui/common/Buttons.h"

/// An achievement's claim button. A drag that begins on it still moves the list.
class CAchiveButton : public qel::CButton {
public:
    static CAchiveButton* create() { return engine::create<CAchiveButton>(); }

    bool init() {
        if (!initButton(*this, {.normal = "achievement_lingqu.png"}))
            return false;
        setTouchMode(qel::TouchMode::Share);
        return true;
    }
};
