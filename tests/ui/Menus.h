#pragma once

#include "game/data/CDataUser.h"
#include "game/data/Global.h"
#include "libQel/common/Screen.h"
#include "tools/playtest/driver/Controls.h"
#include "tools/playtest/driver/Driver.h"

#include <gmock/gmock.h>

#include <optional>

/// Finding one's way round the menus by what is drawn on their buttons.
namespace menus {

using namespace playtest::control;

/// Long enough for a dialog to drop in, the carousel to turn or the map to glide.
inline void settle() {
    test::stepSeconds(0.6f);
}

/// Taps the pictures one after the other.
inline void tapThrough(std::initializer_list<const char*> frames) {
    for (const char* frame : frames) {
        playtest::tapPicture(frame);
        settle();
    }
}

inline void pressBack() {
    test::pressKey(engine::Key::Back);
    settle();
}

inline bool shows(const char* frame) {
    return playtest::findPicture(frame) != nullptr;
}

inline void turnCarouselTo(DragonType dragon) {
    for (int turns = 0; turns < 4 && Global::sharedCenter()->m_iSelectedDragonType != dragon;
         ++turns) {
        test::tap(scaleToScreen({780, 310}));
        settle();
    }
    ASSERT_EQ(Global::sharedCenter()->m_iSelectedDragonType, dragon);
}

/// From the start page, and back to it.
inline void resetProgress() {
    tapThrough({kSettings, kReset, kYes, kBack});
}

/// Records the first levels of the campaign as won, and the one after them as reached.
inline void winLevels(int count, int stars, bool withCup = false) {
    for (int index = 0; index < count; ++index) {
        const int stage = index / kLevelsPerStage + 1;
        const int level = index % kLevelsPerStage + 1;
        CDataUser::setLevelLock(stage, level, false);
        CDataUser::setLevelStar(stage, level, stars, true);
        CDataUser::setLevelCup(stage, level, withCup, true);
    }
    CDataUser::setLastStageLevel(count / kLevelsPerStage + 1, count % kLevelsPerStage + 1, true);
}

/// A game that must end without having logged an error.
struct MenuTest : testing::Test {
    std::optional<playtest::Driver> game;

    /// Launches the game on a prepared save, and waits for the start page.
    void open(const std::function<void()>& prepareSave = nullptr, GameEdition edition = 1) {
        game.emplace(playtest::Setup{.edition = edition, .prepareSave = prepareSave});
        game->skipIntro();
    }

    void TearDown() override {
        if (game) {
            EXPECT_THAT(game->log().errors(), testing::IsEmpty());
        }
    }
};

} // namespace menus
