#pragma once

#include "engine/text/BitmapLabel.h"
#include "game/data/CDataLevel.h"
#include "game/data/Campaign.h"
#include "libQel/widget/CButton.h"

#include <array>

/// One level on the map, where it places itself: a numbered padlock until the level is won, then
/// its landmark with the stars and the cup earned. Its click listener hears a tap only if the level
/// is won or is the furthest reached.
class CLevelButton : public qel::CSprite {
public:
    static CLevelButton* create(int stage, int level) {
        return engine::create<CLevelButton>(stage, level);
    }
    bool init(int stage, int level);

    static engine::Vec2 placeOnMap(const CDataLevel& level);

    int getStage() const { return m_pLevel->getStage(); }
    int getLevel() const { return m_pLevel->getLevel(); }
    bool getIsLock() const;

    void onEnter() override;

private:
    bool isFurthest() const;
    void refresh();
    void refreshBadge();
    void refreshMarker();
    void onTouchLevelButton(qel::CSprite* sender, const engine::Touch& touch);

    engine::Ptr<CDataLevel> m_pLevel;
    qel::CButton* m_pButton = nullptr;
    engine::BitmapLabel* m_pNumberLabel = nullptr;
    qel::CSprite* m_pCup = nullptr;
    std::array<qel::CSprite*, kMaxLevelStars> m_stars{};
    qel::CSprite* m_pMarker = nullptr;
};
