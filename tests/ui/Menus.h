#pragma once

#include "game/data/CDataUser.h"
#include "game/data/Global.h"
#include "libQel/common/Screen.h"
#include "tools/playtest/driver/Driver.h"

#include <gmock/gmock.h>

#include <optional>

/// Finding one's way round the menus by what is drawn on their buttons.
namespace menus {

inline constexpr const char* kAchievementsIcon = "share_022.png";
inline constexpr const char* kBackIcon = "share_023.png";
inline constexpr const char* kShopIcon = "share_025.png";
inline constexpr const char* kSettingsIcon = "share_026.png";
inline constexpr const char* kStart = "share_265.png";
inline constexpr const char* kToBattle = "share_250.png";
inline constexpr const char* kReset = "share_068.png";
inline constexpr const char* kYes = "share_131.png";
inline constexpr const char* kNo = "share_132.png";
inline constexpr const char* kOk = "share_133.png";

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
    tapThrough({kSettingsIcon, kReset, kYes, kBackIcon});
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
