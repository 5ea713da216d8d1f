#pragma once

#include "game/data/MagicType.h"

#include <string>

/// The sounds that have a fixed name.
namespace sound {

inline constexpr const char* kLogo = "sound/logo.ogg";
inline constexpr const char* kMenuMusic = "sound/background.ogg";
inline constexpr const char* kForestMusic = "sound/background_forest.ogg";
inline constexpr const char* kSeaMusic = "sound/background_sea.ogg";
inline constexpr const char* kDesertMusic = "sound/background_desert.ogg";
inline constexpr const char* kButton = "sound/common_button.ogg";
inline constexpr const char* kReadyCount = "sound/game_ready_count.ogg";
inline constexpr const char* kReadyGo = "sound/game_ready_go.ogg";
inline constexpr const char* kWin = "sound/game_win.ogg";
inline constexpr const char* kLose = "sound/game_lose.ogg";
inline constexpr const char* kStarExplosion = "sound/game_star_explosion.ogg";
inline constexpr const char* kDropGold = "sound/game_drop_gold.ogg";
inline constexpr const char* kItemDisappear = "sound/item_disappear.ogg";
inline constexpr const char* kPickUp = "sound/pick_up.ogg";
inline constexpr const char* kDropOut = "sound/drop_out.ogg";

} // namespace sound

/// The game's one door to music and effects. It obeys the player's two sound settings, and
/// remembers the track last asked for, so that switching the music back on brings it back.
class CSoundFactory {
public:
    CSoundFactory() = delete;

    /// Plays once. An empty name plays nothing.
    static void playEffect(const std::string& file);
    /// Loops. Asking for the track that is playing does not restart it.
    static void playBackgroundMusic(const std::string& file);
    static void stopBackgroundMusic();
    static void stopAllEffects();
    static void pauseBackgroundMusic();
    static void pauseAllEffects();
    /// From 0 to 1.
    static void setBackgroundMusicVolume(float volume);

    /// Takes over the player's settings, and starts or stops what they call for.
    static void refreshSetting();
    static void setSettingBackgroundMusic(bool on);
    static void setSettingSoundEffect(bool on);
    static bool getSettingBackgroundMusic() { return s_bIsSoundMusicTurnOn; }
    static bool getSettingSoundEffect() { return s_bIsSoundEffectTurnOn; }

    // Not every magic has these two sounds; the others stay silent.
    static void playMagicShoot(MagicType type);
    static void playMagicExplosion(MagicType type);
    static void playMonsterDisappear(int monsterId);

private:
    static inline bool s_bIsSoundEffectTurnOn = true;
    static inline bool s_bIsSoundMusicTurnOn = true;
    static inline std::string s_pBackgroundMusicType;
};
