/*
 * Plays generated sounds through the shared Audio object and counts the errors it logs, first
 * without a working device and then with SDL's dummy driver. The fixture writes the sound files
 * and picks the driver, but a test has to call open() itself, and the destructor closes the shared
 * object for the next one.
 */
#include "engine/audio/Audio.h"
#include "tests/support/LogCapture.h"
#include "tests/support/Sandbox.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace engine {
namespace {

/// Eight seconds of 8-bit mono at 8 kHz. The mixer goes by a file's content, not by its name.
std::string longWave() {
    using namespace std::string_literals;
    // The s suffix keeps the zero bytes, at which a plain literal would end. The 65536 samples
    // last 65536 / 8000, about 8.2 seconds.
    return "RIFF\x24\0\1\0WAVEfmt \x10\0\0\0\1\0\1\0\x40\x1f\0\0\x40\x1f\0\0\1\0\x08\0data\0\0\1\0"s +
           std::string(0x10000, '\x80');
}

struct AudioTest : testing::Test {
    test::Sandbox sandbox;
    test::LogCapture log;
    Audio& audio = Audio::shared();

    AudioTest() {
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        sandbox.useAsPackagedDirectory();
        sandbox.write("blast", longWave());
        sandbox.write("coin", longWave());
    }
    ~AudioTest() override { audio.close(); }
};

TEST_F(AudioTest, WithoutADeviceItSaysSoOnceAndKeepsTrackOfTheMusic) {
    setenv("SDL_AUDIODRIVER", "none", 1);
    EXPECT_FALSE(audio.open());

    audio.playMusic("blast");
    audio.playEffect("coin");
    audio.pauseMusic();
    EXPECT_TRUE(audio.isMusicPlaying());
    // Pausing leaves the music counted as playing, but after a stop a resume must not bring it
    // back.
    audio.stopMusic();
    audio.resumeMusic();
    EXPECT_FALSE(audio.isMusicPlaying());
    EXPECT_EQ(log.errors().size(), 1u);
}

TEST_F(AudioTest, AMissingOrBrokenSoundIsReportedOnce) {
    audio.playEffect("missing");
    audio.playEffect("missing");
    EXPECT_EQ(log.errors().size(), 1u) << "also while silent";

    ASSERT_TRUE(audio.open());
    sandbox.write("broken", "this is no sound at all");
    audio.playEffect("broken");
    audio.playEffect("broken");
    // One error for each bad name: the earlier one for "missing" and a single one for "broken".
    EXPECT_EQ(log.errors().size(), 2u);
}

TEST_F(AudioTest, ABurstOfOneEffectLeavesRoomForOthers) {
    ASSERT_TRUE(audio.open());
    audio.playMusic("blast");
    // The sounds last for seconds, so none ends before the count and only a limit can keep it at
    // 4.
    for (int hit = 0; hit < 100; ++hit)
        audio.playEffect("blast");
    audio.playEffect("coin");
    EXPECT_EQ(audio.countPlayingEffects(), 4);

    audio.stopAllEffects();
    EXPECT_EQ(audio.countPlayingEffects(), 0);
    EXPECT_TRUE(log.errors().empty());
}

} // namespace
} // namespace engine
