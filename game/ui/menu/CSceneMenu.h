#pragma once

#include "game/ui/hub/CSceneBase.h"
#include "libQel/base/CLayerColor.h"
#include "libQel/base/CSprite.h"

class CMenuBackdrop;

/// What the shop, the settings and the achievements share: the dimmed valley, the asset bar, and
/// a back button and back key that pop the scene.
///
/// Such a scene may be kept and pushed again. Popping it stops its actions for good, so whatever
/// should move, or has been left half way, is seen to in `onEnter`.
class CSceneMenu : public CSceneBase {
public:
    bool init();

    void onEnter() override;

protected:
    virtual void onClickKeyBack();
    CMenuBackdrop* getBackdrop() const { return m_pBackdrop; }

private:
    static void onTouchButtonBack();

    CMenuBackdrop* m_pBackdrop = nullptr;
    qel::CLayerColor* m_pDimmer = nullptr;
    qel::CSprite* m_pBackButton = nullptr;
};
