#include "engine/audio/Mixer.h"

#include "engine/core/Log.h"

#include <SDL.h>

#include <cmath>

#include <fcntl.h>
#include <unistd.h>

namespace engine {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kStereo = 2;
constexpr int kBufferSamples = 1024; // 23 ms between a shot and its sound.
constexpr int kChannels = 24;
constexpr int kAllChannels = -1;
constexpr int kForever = -1;

/// A blast that hits ten monsters asks for one sound ten times, and in step they would clip.
constexpr int kMaxCopiesOfEffect = 3;

/// Mutes the terminal while it lives: the system's sound libraries print a screenful about every
/// device they fail to find.
class MutedTerminal {
public:
    MutedTerminal() {
        const int nowhere = ::open("/dev/null", O_WRONLY);
        dup2(nowhere, STDERR_FILENO);
        close(nowhere);
    }
    MutedTerminal(const MutedTerminal&) = delete;
    ~MutedTerminal() {
        dup2(m_iTerminal, STDERR_FILENO);
        close(m_iTerminal);
    }

private:
    int m_iTerminal = dup(STDERR_FILENO);
};

bool openDevice() {
    const MutedTerminal muted;
    return Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, kStereo, kBufferSamples) == 0;
}

/// A free channel, or else the oldest one; the oldest copy when the effect has its fill of copies.
int chooseChannel(const Mix_Chunk* effect) {
    constexpr int kCopies = 1;
    int copies = 0;
    for (int channel = 0; channel < kChannels; ++channel) {
        const bool isCopy = Mix_Playing(channel) && Mix_GetChunk(channel) == effect;
        Mix_GroupChannel(channel, isCopy ? kCopies : kAllChannels);
        copies += isCopy;
    }
    if (copies >= kMaxCopiesOfEffect)
        return Mix_GroupOldest(kCopies);
    const int free = Mix_GroupAvailable(kAllChannels);
    return free >= 0 ? free : Mix_GroupOldest(kAllChannels);
}

} // namespace

std::unique_ptr<Mixer> Mixer::open() {
    if (!openDevice()) {
        log::info("[Mixer::open] %s", Mix_GetError());
        log::error("no sound device was found, so the game runs silent");
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    Mix_AllocateChannels(kChannels);
    return std::unique_ptr<Mixer>(new Mixer);
}

Mixer::~Mixer() {
    m_pMusic.reset();
    m_effects.clear();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void Mixer::playMusic(const std::string& path) {
    m_pMusic.reset(Mix_LoadMUS(path.c_str()));
    if (!m_pMusic || Mix_PlayMusic(m_pMusic.get(), kForever) != 0)
        log::error("[Mixer::playMusic] cannot play %s: %s", path.c_str(), Mix_GetError());
}

void Mixer::stopMusic() {
    m_pMusic.reset();
}

void Mixer::setMusicPaused(bool paused) {
    if (paused)
        Mix_PauseMusic();
    else
        Mix_ResumeMusic();
}

void Mixer::setMusicVolume(float volume) {
    Mix_VolumeMusic(static_cast<int>(std::lround(volume * MIX_MAX_VOLUME)));
}

void Mixer::playEffect(const std::string& path) {
    if (Mix_Chunk* effect = loadEffect(path))
        Mix_PlayChannel(chooseChannel(effect), effect, 0);
}

void Mixer::stopAllEffects() {
    Mix_HaltChannel(kAllChannels);
}

void Mixer::pauseAllEffects() {
    Mix_Pause(kAllChannels);
}

int Mixer::countPlayingEffects() const {
    return Mix_Playing(kAllChannels);
}

Mix_Chunk* Mixer::loadEffect(const std::string& path) {
    const auto [entry, isNew] = m_effects.try_emplace(path);
    if (isNew) {
        entry->second.reset(Mix_LoadWAV(path.c_str()));
        if (!entry->second)
            log::error("[Mixer::loadEffect] cannot load %s: %s", path.c_str(), Mix_GetError());
    }
    return entry->second.get();
}

} // namespace engine
