#pragma once

#include "game/data/CDataApp.h"
#include "game/data/CDataUser.h"
#include "game/data/Global.h"
#include "libQel/common/CRandom.h"
#include "libQel/common/Screen.h"
#include "tests/support/Sandbox.h"

namespace test {

inline constexpr engine::Size kDesignSize{960.0f, 640.0f};

/// A sandbox with the game's state as a new player finds it at the main menu: the screen fitted,
/// the save prepared and initialised, the sound on, and chance seeded so that the test repeats.
class FreshPlayer : public Sandbox {
public:
    explicit FreshPlayer(engine::Size frame = kDesignSize) {
        init_screen_size(frame, kDesignSize, ScreenFit::Height);
        qel::CRandom::seed(1);
        relaunch();
        CDataUser::setSettingSound(true);
        CDataUser::setSettingMusic(true);
    }

    ~FreshPlayer() { forget(); }

    /// Drops all that is only in memory, and starts again from the files.
    static void relaunch() {
        forget();
        CDataUser::prepareSave();
        CDataUser::resetData(false);
    }

private:
    static void forget() {
        CDataUser::unload();
        CDataApp::destory();
        *Global::sharedCenter() = {};
    }
};

} // namespace test
