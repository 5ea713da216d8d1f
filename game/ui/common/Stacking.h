#pragma once

/// What is drawn over what among the children of a scene's layer.
namespace depth {

inline constexpr int kWaveBar = 100;
inline constexpr int kPauseDialog = 1000;
inline constexpr int kDragSprite = 1001;
/// Questions, notices and offers.
inline constexpr int kDialog = 1100;
inline constexpr int kGuide = 1150;
/// In battle the player's purse stays bright above the dialogs that spend from it.
inline constexpr int kBattleAssetBar = 1200;
inline constexpr int kResultDialog = 1300;
inline constexpr int kBattleAlert = 1300;

} // namespace depth

/// Who is asked about a touch before the toolkit's dialogs are. Lower is earlier.
namespace priority {

inline constexpr int kAssetBar = -50000;
/// Dialogs that may open over another.
inline constexpr int kTopDialog = -500000;

} // namespace priority
