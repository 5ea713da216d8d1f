#pragma once

#include <SDL_mixer.h>

#include <map>
#include <memory>
#include <string>

namespace engine {

/// The open sound device and the sounds loaded for it, owned by `Audio`. Music is streamed; an
/// effect is decoded when first played and then kept. Files are named by their full paths.
class Mixer {
public:
    /// Null, after one line of explanation, where there is no sound device.
    static std::unique_ptr<Mixer> open();
    ~Mixer();

    void playMusic(const std::string& path);
    void stopMusic();
    void setMusicPaused(bool paused);
    void setMusicVolume(float volume);

    void playEffect(const std::string& path);
    void stopAllEffects();
    void pauseAllEffects();
    int countPlayingEffects() const;

private:
    struct Release {
        void operator()(Mix_Music* music) const { Mix_FreeMusic(music); }
        void operator()(Mix_Chunk* effect) const { Mix_FreeChunk(effect); }
    };

    Mixer() = default;
    Mix_Chunk* loadEffect(const std::string& path);

    std::unique_ptr<Mix_Music, Release> m_pMusic;
    std::map<std::string, std::unique_ptr<Mix_Chunk, Release>> m_effects;
};

} // namespace engine
