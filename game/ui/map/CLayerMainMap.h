#pragma once

#include "libQel/base/CLayer.h"
#include "libQel/widget/CSlideEx.h"

class CLevelButton;

/// The map page: the campaign's levels on a landscape that is dragged sideways between two banks
/// of cloud. Each time the main scene enters, it glides to the furthest level reached.
class CLayerMainMap : public qel::CLayer {
public:
    static CLayerMainMap* create() { return engine::create<CLayerMainMap>(); }
    bool init();

    void onEnter() override;

    /// A node that has drifted out of the design area comes back in on its other side.
    static void onCloudMove(engine::Node* sender);

private:
    void addSlide();
    void addLevelButtons();
    void addCloudBanks();

    /// Moves the cloud banks on.
    void refresh(float seconds);
    void onSlideRefresh(float value);
    /// Enters the level, or says how many stars and cups it needs.
    static void onTouchLevelButton(const CLevelButton& button);

    qel::CSlideEx* m_pSlide = nullptr;
    qel::CSprite* m_pMap = nullptr;
    std::vector<qel::CSprite*> m_clouds;
};
