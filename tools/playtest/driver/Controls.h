/*
 * Ties the controls of the menus and the battle to the frame names of their pictures, for
 * `findPicture` and `tapPicture` to look up. A name must be in the frame cache, or the search
 * throws instead of finding nothing. Sprites are then matched by texture and rectangle, so a
 * control that changes its picture needs a name for each look.
 */
#pragma once

/// What a player knows each control by: the picture on it.
namespace playtest::control {

// The start page.
inline constexpr const char* kStart = "share_265.png";
inline constexpr const char* kCarouselArrow = "share_236.png";
inline constexpr const char* kBag = "ui_632.png";
inline constexpr const char* kAchievements = "share_022.png";
inline constexpr const char* kShop = "share_025.png";
inline constexpr const char* kSettings = "share_026.png";
inline constexpr const char* kBack = "share_023.png";

// A dragon's page.
inline constexpr const char* kLevelTab = "ui_020.png";
inline constexpr const char* kSkillTab = "ui_008.png";
inline constexpr const char* kAdvanceTab = "ui_009.png";
// `wayToBattle` tries this after `kStart`, for the pages where the start button is not in view.
inline constexpr const char* kToBattle = "share_250.png";

// The other scenes. A tab is known by its look while another is open.
inline constexpr const char* kPacksTab = "ui_512.png";
inline constexpr const char* kGoldTab = "share_055.png";
inline constexpr const char* kStatisticsTab = "share_064.png";
inline constexpr const char* kSoundTab = "share_060.png";
inline constexpr const char* kSwitchThumb = "share_071.png";
inline constexpr const char* kReset = "share_068.png";
inline constexpr const char* kClaim = "achievement_lingqu.png";

// The battle.
inline constexpr const char* kPause = "share_027.png";
inline constexpr const char* kResume = "ui_602.png";
inline constexpr const char* kMusicOn = "ui_603.png";
inline constexpr const char* kGift = "ui_600.png";
inline constexpr const char* kRestart = "share_028.png";
inline constexpr const char* kMap = "share_100.png";
inline constexpr const char* kNext = "share_024.png";
inline constexpr const char* kUpgradeAfterLoss = "ui_705.png";

// Answers.
inline constexpr const char* kYes = "share_131.png";
inline constexpr const char* kNo = "share_132.png";
inline constexpr const char* kOk = "share_133.png";
// With several in view, `findPicture` returns the one drawn last, so a tap aims at the frontmost.
inline constexpr const char* kCross = "share_130.png";
inline constexpr const char* kTakeOffer = "ui_621.png";
inline constexpr const char* kCloseOffer = "ui_618.png";

} // namespace playtest::control
