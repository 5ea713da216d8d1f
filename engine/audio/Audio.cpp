/*
 * Keeps the state of the music itself and passes calls on to a mixer that exists only between a
 * successful open and close. Both play calls go through request, which tells the listener and then
 * looks the file up, so this works without a mixer too. The music's name doubles as the playing
 * flag, and is set even when its file is missing.
 */
#include "engine/audio/Audio.h"

#include "engine/audio/Mixer.h"
#include "engine/core/Log.h"
#include "engine/storage/Files.h"

#include <algorithm>

namespace engine {

Audio::Audio() = default;
Audio::~Audio() = default;

Audio& Audio::shared() {
    static Audio audio;
    return audio;
}

bool Audio::open() {
    if (!m_pMixer)
        m_pMixer = Mixer::open();
    // A volume chosen while there was no mixer reaches the new one here.
    setMusicVolume(m_fMusicVolume);
    return m_pMixer != nullptr;
}

void Audio::close() {
    stopMusic();
    m_pMixer.reset();
    m_fileExists.clear();
}

void Audio::playMusic(const std::string& file) {
    stopMusic();
    m_music = file;
    if (request(Kind::Music, file) && m_pMixer)
        m_pMixer->playMusic(Files::packagedPath(file));
}

void Audio::stopMusic() {
    m_music.clear();
    m_bMusicPaused = false;
    if (m_pMixer)
        m_pMixer->stopMusic();
}

void Audio::pauseMusic() {
    m_bMusicPaused = isMusicPlaying();
    if (m_pMixer)
        m_pMixer->setMusicPaused(m_bMusicPaused);
}

void Audio::resumeMusic() {
    m_bMusicPaused = false;
    if (m_pMixer)
        m_pMixer->setMusicPaused(false);
}

void Audio::setMusicVolume(float volume) {
    m_fMusicVolume = std::clamp(volume, 0.0f, 1.0f);
    if (m_pMixer)
        m_pMixer->setMusicVolume(m_fMusicVolume);
}

void Audio::playEffect(const std::string& file) {
    if (request(Kind::Effect, file) && m_pMixer)
        m_pMixer->playEffect(Files::packagedPath(file));
}

void Audio::stopAllEffects() {
    if (m_pMixer)
        m_pMixer->stopAllEffects();
}

void Audio::pauseAllEffects() {
    if (m_pMixer)
        m_pMixer->pauseAllEffects();
}

int Audio::countPlayingEffects() const {
    return m_pMixer ? m_pMixer->countPlayingEffects() : 0;
}

bool Audio::request(Kind kind, const std::string& file) {
    if (m_listener)
        m_listener(kind, file);

    // A new name enters the map as false and is then checked on disk. A known name keeps its
    // answer, found or missing, until close empties the map.
    const auto [entry, isNew] = m_fileExists.try_emplace(file);
    if (isNew) {
        entry->second = Files::exists(Files::packagedPath(file));
        if (!entry->second)
            log::error("[Audio::request] the sound %s is missing", file.c_str());
    }
    return entry->second;
}

} // namespace engine
