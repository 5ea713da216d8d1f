/*
 * Checks which sounds CSoundFactory starts, remembers or silences as the settings change. The
 * fixture listens to the shared Audio and lists the files played, so most tests compare that list,
 * while others ask Audio what is playing now.
 */
#include "engine/audio/Audio.h"
#include "game/platform/CSoundFactory.h"
#include "tests/support/FreshPlayer.h"
#include "tests/support/LogCapture.h"

#include <gmock/gmock.h>

namespace {

using engine::Audio;
using testing::ElementsAre;

struct Sounds : testing::Test {
    Sounds() {
        // The members are built before this body runs, so the fresh player's settings are already
        // in place to be read.
        CSoundFactory::refreshSetting();
        audio.setListener([this](Audio::Kind, const std::string& file) { played.push_back(file); });
    }
    ~Sounds() override {
        // The listener holds this fixture, while the shared Audio outlives it, so it must go
        // first.
        audio.setListener({});
        audio.close();
    }

    test::FreshPlayer player;
    test::LogCapture log;
    Audio& audio = Audio::shared();
    std::vector<std::string> played;
};

TEST_F(Sounds, APlayingTrackIsNotRestarted) {
    CSoundFactory::playBackgroundMusic(sound::kMenuMusic);
    CSoundFactory::playBackgroundMusic(sound::kMenuMusic);
    CSoundFactory::refreshSetting();
    // Neither the second request nor the refresh may start the track again; only a stop makes way
    // for that.
    EXPECT_EQ(played.size(), 1u);

    CSoundFactory::stopBackgroundMusic();
    CSoundFactory::playBackgroundMusic(sound::kMenuMusic);
    EXPECT_EQ(played.size(), 2u);
}

TEST_F(Sounds, SwitchingMusicOnPlaysTheTrackLastAskedFor) {
    CSoundFactory::playBackgroundMusic(sound::kMenuMusic);
    CSoundFactory::setSettingBackgroundMusic(false);
    // Asked for while music is off, the track stays silent but replaces the menu's as the one to
    // resume.
    CSoundFactory::playBackgroundMusic(sound::kSeaMusic);
    EXPECT_FALSE(audio.isMusicPlaying());
    EXPECT_FALSE(CDataUser::getSettingMusic());

    CSoundFactory::setSettingBackgroundMusic(true);
    EXPECT_EQ(audio.getMusic(), sound::kSeaMusic);
}

TEST_F(Sounds, SwitchingEffectsOffSilencesThemAtOnce) {
    ASSERT_TRUE(audio.open());
    CSoundFactory::playEffect(sound::kWin);
    EXPECT_EQ(audio.countPlayingEffects(), 1);

    CSoundFactory::setSettingSoundEffect(false);
    CSoundFactory::playMagicShoot(MagicType::RedShot);
    // The effect already playing was cut off, and the shot asked for afterwards never began.
    EXPECT_EQ(audio.countPlayingEffects(), 0);
}

TEST_F(Sounds, OnlyCodesWithAPackagedSoundPlay) {
    CSoundFactory::playMagicShoot(MagicType::ReviveBlast);
    CSoundFactory::playMagicExplosion(MagicType::BlueSkill);
    CSoundFactory::playMagicExplosion(MagicType::IceSpear);
    CSoundFactory::playMonsterDisappear(0);
    CSoundFactory::playMonsterDisappear(3);
    EXPECT_THAT(played,
                ElementsAre("sound/magic_explosion_10600.ogg", "sound/monster_disappear_3.ogg"));

    // Leaves the two sounds above out of the count: the loop must add 25 of its own.
    played.clear();
    for (const MagicType type : kMagicTypes) {
        CSoundFactory::playMagicShoot(type);
        CSoundFactory::playMagicExplosion(type);
    }
    EXPECT_EQ(played.size(), 14u + 11u);
    EXPECT_THAT(log.errors(), ElementsAre()) << "a sound file is missing";
}

} // namespace
