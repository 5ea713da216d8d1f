#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

namespace engine {

class Mixer;

/// One music track and any number of effects, named by their packaged Ogg files. Until `open`
/// succeeds it runs silent but otherwise behaves the same: it knows which track is playing, and
/// reports a missing file (once for each name).
class Audio {
public:
    enum class Kind { Music, Effect };
    using Listener = std::function<void(Kind, const std::string& file)>;

    static Audio& shared();

    /// Opens the sound device. Where there is none it says so, returns false and stays silent.
    bool open();
    /// Stops everything and gives back the device and the loaded sounds.
    void close();

    /// Starts a track from its beginning, in place of the current one. It loops until stopped.
    void playMusic(const std::string& file);
    void stopMusic();
    void pauseMusic();
    void resumeMusic();
    /// True from `playMusic` to `stopMusic`, paused or not.
    bool isMusicPlaying() const { return !m_music.empty(); }
    bool isMusicPaused() const { return m_bMusicPaused; }
    /// The playing track's file, or an empty text.
    const std::string& getMusic() const { return m_music; }
    /// From 0 to 1; it holds for later tracks too.
    void setMusicVolume(float volume);
    float getMusicVolume() const { return m_fMusicVolume; }

    /// Plays an effect once, over whatever else is sounding.
    void playEffect(const std::string& file);
    void stopAllEffects();
    void pauseAllEffects();
    /// How many effects are sounding or paused; none while silent.
    int countPlayingEffects() const;

    /// Tells the listener of every track and effect that is asked for, heard or not.
    void setListener(Listener listener) { m_listener = std::move(listener); }

private:
    Audio();
    ~Audio();

    /// Announces a sound and returns whether its file is there.
    bool request(Kind kind, const std::string& file);

    std::unique_ptr<Mixer> m_pMixer; ///< Null while silent.
    std::map<std::string, bool> m_fileExists;
    Listener m_listener;
    std::string m_music;
    float m_fMusicVolume = 1.0f;
    bool m_bMusicPaused = false;
};

} // namespace engine
