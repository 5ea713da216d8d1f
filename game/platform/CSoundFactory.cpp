/*
 * Filters sound requests by the player's two settings and passes them to the engine's shared
 * audio. The name of the music track is kept even while music is off, and refreshSetting uses it
 * to start the track again. The two setters save to CDataUser first, because refreshSetting reads
 * both flags back from there. Magic and monster sounds build a file name from a number and then go
 * through playEffect.
 */
#include "game/platform/CSoundFactory.h"

#include "engine/audio/Audio.h"
#include "game/data/CDataUser.h"
#include "libQel/common/CString.h"

namespace {

using engine::Audio;

/// Every aimed magic has both sounds, and so do the two that fall from the sky.
bool hasExplosionSound(MagicType type) {
    // Relies on the order of MagicType: a magic declared at or before PoisonSpear counts as having
    // both sounds, so a new one put there needs both files.
    return (isMagic(type) && type <= MagicType::PoisonSpear) || type == MagicType::FireRain ||
           type == MagicType::Nuclear;
}

bool hasShootSound(MagicType type) {
    return hasExplosionSound(type) || type == MagicType::BlueSkill ||
           type == MagicType::FireRainExplosion || type == MagicType::NuclearExplosion;
}

std::string numberedSound(const char* stem, int number) {
    return qel::CString::getFileName(stem, ".ogg", "_", number);
}

} // namespace

void CSoundFactory::playEffect(const std::string& file) {
    if (s_bIsSoundEffectTurnOn && !file.empty())
        Audio::shared().playEffect(file);
}

void CSoundFactory::playBackgroundMusic(const std::string& file) {
    // The name alone is not enough to return early: a track that was stopped has to start again
    // when the same name is asked for, as refreshSetting does.
    if (file.empty() || (file == s_pBackgroundMusicType && Audio::shared().isMusicPlaying()))
        return;
    s_pBackgroundMusicType = file;
    if (s_bIsSoundMusicTurnOn)
        Audio::shared().playMusic(file);
}

void CSoundFactory::stopBackgroundMusic() {
    Audio::shared().stopMusic();
}

void CSoundFactory::stopAllEffects() {
    Audio::shared().stopAllEffects();
}

void CSoundFactory::pauseBackgroundMusic() {
    Audio::shared().pauseMusic();
}

void CSoundFactory::pauseAllEffects() {
    Audio::shared().pauseAllEffects();
}

void CSoundFactory::setBackgroundMusicVolume(float volume) {
    Audio::shared().setMusicVolume(volume);
}

void CSoundFactory::refreshSetting() {
    s_bIsSoundEffectTurnOn = CDataUser::getSettingSound();
    s_bIsSoundMusicTurnOn = CDataUser::getSettingMusic();

    // Before any track has been asked for, the stored name is empty and playBackgroundMusic
    // returns at once.
    if (s_bIsSoundMusicTurnOn)
        playBackgroundMusic(s_pBackgroundMusicType);
    else
        stopBackgroundMusic();
    if (!s_bIsSoundEffectTurnOn)
        stopAllEffects();
}

void CSoundFactory::setSettingBackgroundMusic(bool on) {
    CDataUser::setSettingMusic(on);
    refreshSetting();
}

void CSoundFactory::setSettingSoundEffect(bool on) {
    CDataUser::setSettingSound(on);
    refreshSetting();
}

void CSoundFactory::playMagicShoot(MagicType type) {
    if (hasShootSound(type))
        playEffect(numberedSound("sound/magic_shoot", static_cast<int>(type)));
}

void CSoundFactory::playMagicExplosion(MagicType type) {
    if (hasExplosionSound(type))
        playEffect(numberedSound("sound/magic_explosion", static_cast<int>(type)));
}

void CSoundFactory::playMonsterDisappear(int monsterId) {
    // Monster sounds are numbered from 1; zero or a negative id stays silent.
    if (monsterId > 0)
        playEffect(numberedSound("sound/monster_disappear", monsterId));
}
