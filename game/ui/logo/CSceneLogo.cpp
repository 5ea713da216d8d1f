/*
 * Loads the game's art behind the logo and hands over to the main scene. init requests the
 * textures while onEnter starts the logo and then the loading screen, so the two run side by side
 * and may finish in either order. m_iLoadedCount and m_pProgress join them: whichever side is last
 * calls playbackGroundManager. After that the textures are cut into frames, a new player sees the
 * story, and gotoNextScene decides when to leave.
 */
#include "game/ui/logo/CSceneLogo.h"

#include "engine/scene/Director.h"
#include "game/data/CDataUser.h"
#include "game/platform/CSdk.h"
#include "game/ui/common/Buttons.h"
#include "game/ui/common/Navigation.h"
#include "game/ui/logo/CLogoAnimation.h"
#include "game/ui/main/CSceneMain.h"
#include "game/ui/menu/CMenuBackdrop.h"
#include "game/ui/menu/Scenery.h"
#include "libQel/action/CCallDelay.h"
#include "libQel/action/CCallInterval.h"

#include <cstdlib>

namespace act = engine::act;

namespace {

/// What this scene shows itself, and what it loads for the rest of the game.
constexpr std::array kOwnSheets{"image/logo", "image/main", "image/storybackground"};
constexpr std::array kGameSheets{
    "image/share",   "image/magic",   "image/achievement", "image/item",   "image/prize",
    "image/prop",    "image/monster", "image/newUI",       "image/effect", "image/effect1",
    "image/dragon1", "image/dragon2", "image/dragon3"};
constexpr int kTextureCount = kGameSheets.size();

constexpr float kLogoSeconds = 4.2f;
constexpr float kBlankSeconds = 1.0f;
constexpr float kFadeSeconds = 0.5f;
constexpr float kBarStepSeconds = 0.5f;
constexpr float kBarFillSeconds = 2.0f;
constexpr float kCaptionRiseSeconds = 6.0f;
// Two to the power of 32 seconds, some 136 years, so in effect the interval has no end of its own.
constexpr float kEndlessSeconds = 4294967296.0f;
/// Counted from the start of the scene.
constexpr int kStoryEndSeconds = 20;

constexpr engine::Rgba kLoadingDim{0, 0, 0, 100};
constexpr engine::Vec2 kBarPlace{480.0f, 100.0f};
constexpr engine::Vec2 kCaptionStart{610.0f, -100.0f};
constexpr engine::Vec2 kCaptionPlace{610.0f, 100.0f};

// Editions 1 to 3 skip the logo and wait for kBlankSeconds instead.
bool playsLogo(GameEdition edition) {
    return edition < 1 || edition > 3;
}

// The 100.0 makes this a floating-point division: 1 of 13 textures gives about 7.7, not 7.
float percentOf(int textures) {
    return static_cast<float>(textures * 100.0 / kTextureCount);
}

/// The engine has named the file in the log and on the terminal.
void giveUp() {
    engine::Director::get().end(EXIT_FAILURE);
}

bool addSheet(const std::string& stem) {
    const bool isAdded = engine::FrameCache::get().addSheet(stem + ".plist");
    if (!isAdded)
        giveUp();
    return isAdded;
}

void fadeIn(qel::CSprite* sprite) {
    sprite->setOpacity(0);
    sprite->runAction(act::fadeIn(kFadeSeconds));
}

} // namespace

engine::Scene* CSceneLogo::scene() {
    return makeScene(create());
}

bool CSceneLogo::init() {
    if (!CLayer::init())
        return false;
    CDataUser::prepareSave();
    const bool isAudible = CSdk::isMusicEnabled();
    CDataUser::setSettingSound(isAudible);
    CDataUser::setSettingMusic(isAudible);
    // The logo and the loading screen use frames from these sheets, so they must be in before
    // onEnter. The check stops at the first sheet that fails.
    if (!std::ranges::all_of(kOwnSheets, addSheet))
        return false;

    swallowTouches(*this);
    listenTouch(this, &CSceneLogo::enterNextYes);
    schedule(&CSceneLogo::plus, 1.0f);
    loadPicTexture();
    return true;
}

void CSceneLogo::onEnter() {
    CLayer::onEnter();
    const bool hasLogo = playsLogo(CSdk::getGameName());
    if (hasLogo)
        showLogo();
    runAction(qel::CCallDelay::create(hasLogo ? kLogoSeconds : kBlankSeconds, this,
                                      &CSceneLogo::showBackground));
}

void CSceneLogo::showLogo() {
    addChild(CLogoAnimation::create());
}

void CSceneLogo::showBackground() {
    fadeIn(addPicture(this, CMenuBackdrop::kValleyFile, PointCenter));
    fadeIn(addSprite(this, CMenuBackdrop::kRaysFrame, offsetToScreen(CMenuBackdrop::kSunPlace)));
    addChild(qel::CLayerColor::create(kLoadingDim));
    fadeIn(addSprite(this, "main_9.png", PointCenter));
    addSprite(this, "main_12.png", offsetToScreen(kBarPlace));
    m_pProgress = addAt(this, engine::make<engine::ProgressBar>(), offsetToScreen(kBarPlace));
    m_pProgress->setFrameByName("main_13.png");

    // The textures may all have come in while the logo played. Then no callback is left to move
    // the bar or to go on, so the bar fills in one run and the next step is started below.
    const bool isLoaded = m_iLoadedCount == kTextureCount;
    m_pProgress->runAction(
        act::progressTo(isLoaded ? kBarFillSeconds : kBarStepSeconds, percentOf(m_iLoadedCount)));
    if (isLoaded)
        playbackGroundManager();
}

void CSceneLogo::showStoryBackground() {
    fadeIn(addPicture(this, "image/storybackground_02.jpg", PointCenter));
    addSprite(this, "storybackground_01.png", offsetToScreen(kCaptionStart))
        ->runAction(act::moveTo(kCaptionRiseSeconds, offsetToScreen(kCaptionPlace)));
}

void CSceneLogo::loadPicTexture() {
    // Each callback holds this pointer, so the scene still exists when a texture arrives late.
    const engine::Ptr<CSceneLogo> logo = this;
    for (const std::string stem : kGameSheets) {
        engine::TextureCache::get().loadAsync(stem + ".png", [logo](engine::Texture* loaded) {
            logo->loadPicTextureCallBack(loaded);
        });
    }
}

void CSceneLogo::loadPicTextureCallBack(const engine::Texture* texture) {
    // The count can then no longer reach the total, so the scene does not move on while the game
    // ends.
    if (!texture) {
        giveUp();
        return;
    }
    ++m_iLoadedCount;
    if (!m_pProgress)
        return;
    // An earlier step may still be running, and two actions would pull the bar both ways. The new
    // step starts at the previous share: the seventh texture moves it from about 46 to 54 percent.
    m_pProgress->stopAllActions();
    m_pProgress->runAction(act::progressFromTo(kBarStepSeconds, percentOf(m_iLoadedCount - 1),
                                               percentOf(m_iLoadedCount)));
    if (m_iLoadedCount == kTextureCount)
        playbackGroundManager();
}

void CSceneLogo::playbackGroundManager() {
    // The wait lets the bar reach its end before the sheets are cut.
    runAction(qel::CCallDelay::create(kBarFillSeconds, this, &CSceneLogo::finishLoading));
}

bool CSceneLogo::loadResource1() {
    return std::ranges::all_of(kGameSheets, addSheet);
}

void CSceneLogo::finishLoading() {
    if (!loadResource1())
        return;
    if (CDataUser::getStoryBackground()) {
        gotoNextScene();
        return;
    }
    showStoryBackground();
    runAction(qel::CCallInterval::create(kEndlessSeconds, this, &CSceneLogo::gotoNextScene));
}

void CSceneLogo::plus(float) {
    ++m_iElapsedSeconds;
}

// A player whose story flag is set passes at once. Otherwise the story stays until a tap or the
// twentieth second of the scene, so one that appears at 8 seconds lasts up to 12. m_bIsTapped is
// never reset, so a tap during loading counts too.
void CSceneLogo::gotoNextScene() {
    if (!CDataUser::getStoryBackground() && !m_bIsTapped && m_iElapsedSeconds < kStoryEndSeconds)
        return;
    engine::Director::get().replaceScene(CSceneMain::scene());
    // Only now, because building the main scene resets a new player's save, this flag included.
    CDataUser::setStoryBackground(true);
}
