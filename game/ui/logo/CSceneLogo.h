#pragma once

#include "engine/scene/ProgressBar.h"
#include "libQel/base/CLayer.h"

/// The first scene. It prepares the save and loads the sprite sheets behind the logo and a
/// progress bar, tells a new player the story, and gives way to the main scene. If a sheet cannot
/// be loaded it ends the game with a failure status.
class CSceneLogo : public qel::CLayer {
public:
    static engine::Scene* scene();
    static CSceneLogo* create() { return engine::create<CSceneLogo>(); }
    bool init();

    void onEnter() override;

private:
    void showLogo();
    void showBackground();
    void showStoryBackground();

    void loadPicTexture();
    void loadPicTextureCallBack(const engine::Texture* texture);
    /// Runs once, when the loading screen is up and the last texture is in.
    void playbackGroundManager();
    /// Cuts the loaded textures into their frames.
    bool loadResource1();
    void finishLoading();

    void plus(float seconds);
    void enterNextYes() { m_bIsTapped = true; }
    /// Does nothing while the story should stay.
    void gotoNextScene();

    /// Null until the loading screen is up.
    engine::ProgressBar* m_pProgress = nullptr;
    int m_iLoadedCount = 0;
    int m_iElapsedSeconds = 0;
    bool m_bIsTapped = false;
};
