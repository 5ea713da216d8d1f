/*
 * Turns the platform's life-cycle calls into calls on the engine's shared objects; the delegate
 * keeps no state of its own. The launch sizes the screen, starts analytics and pushes the first
 * scene. Going to the background and coming back are a pair that stops and restarts the frames and
 * the music. The `CDataUser` file is written on the way to the background as well as at the end,
 * so a process killed while in the background has already written it.
 */
#include "app/CGameDelegate.h"

#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "engine/scene/Director.h"
#include "game/data/CDataUser.h"
#include "game/platform/CAnalytics.h"
#include "game/platform/CSdk.h"
#include "game/ui/logo/CSceneLogo.h"
#include "libQel/common/Screen.h"

namespace {

constexpr engine::Size kDesignSize{960.0f, 640.0f};
constexpr double kFrameSeconds = 1.0 / 60.0;

void startAnalytics() {
    CSdk::getUUID(); // Only so that the log names the installation.
    const std::string channel = CSdk::getChannelId();
    const std::string subChannel = CSdk::getSubChannelId();
    CAnalytics::start(CSdk::getAnalyticsKey(), channel + subChannel);
}

} // namespace

CGameDelegate::~CGameDelegate() {
    engine::Audio::shared().close();
}

bool CGameDelegate::onLaunch() {
    engine::Director& director = engine::Director::get();
    // The view's real frame size is an input here, so the platform must have set it before the
    // launch.
    init_screen_size(director.getView().getFrameSize(), kDesignSize, ScreenFit::Height);
    director.getView().setScreenSize(ScreenSize);
    director.setFrameInterval(kFrameSeconds);
    startAnalytics();
    director.pushScene(CSceneLogo::scene());
    return true;
}

void CGameDelegate::onBackground() {
    engine::Director::get().stopFrames();
    engine::Audio::shared().pauseMusic();
    // The game may never come back, and the save timer has stopped with the frames.
    CDataUser::writeJsonFile();
    CAnalytics::enterBackground();
}

void CGameDelegate::onForeground() {
    engine::Director::get().startFrames();
    engine::Audio::shared().resumeMusic();
    CAnalytics::enterForeground();
}

void CGameDelegate::onEnd() {
    CDataUser::writeJsonFile();
    engine::Audio::shared().close();
    engine::log::info("[CGameDelegate::onEnd] the game has ended");
}
