#pragma once

#include "engine/text/BitmapLabel.h"
#include "game/data/Campaign.h"
#include "libQel/base/CSprite.h"
#include "libQel/event/CSubscriptions.h"

#include <array>

namespace qel {
class CSlider;
}

/// The player's purse in the top left corner: gold, diamonds, and either the stars and a way to
/// the shop or, in battle, the dragon and its life. It reads `CDataUser` whenever an event says
/// that something has changed, and counts its way to the new amounts.
class CAssetBar : public qel::CSprite {
public:
    static CAssetBar* create() { return engine::create<CAssetBar>(); }
    bool init();

    /// Where the scenes put it on the screen.
    static engine::Vec2 cornerPlace();

    /// The battle's dragon in place of the stars.
    void setIsShowHero(bool isShown) { setPart(m_bIsShowHero, isShown); }
    bool getIsShowHero() const { return m_bIsShowHero; }
    /// The dragon's life.
    void setIsShowIndicator(bool isShown) { setPart(m_bIsShowIndicator, isShown); }
    bool getIsShowIndicator() const { return m_bIsShowIndicator; }
    /// The shop button.
    void setIsShowPlus(bool isShown) { setPart(m_bIsShowPlus, isShown); }
    bool getIsShowPlus() const { return m_bIsShowPlus; }

    // What it shows, or is counting its way to. The next count starts from a value that is set.
    int getStarCount() const { return m_stars.count; }
    void setStarCount(int count) { m_stars.count = count; }
    int getGoldCount() const { return m_gold.count; }
    void setGoldCount(int count) { m_gold.count = count; }
    int getDiamontCount() const { return m_diamonds.count; }
    void setDiamontCount(int count) { m_diamonds.count = count; }
    float getHp() const { return m_fHp; }
    void setHp(float life) { m_fHp = life; }
    float getBaseHp() const;

    /// `force` shows the three amounts at once, without counting.
    void refresh(bool force);

    void onEnter() override;
    void onExit() override;

private:
    /// One amount. Its icon throbs while its label counts.
    struct Counter {
        void showAmount(int amount, bool atOnce);

        qel::CSprite* icon = nullptr;
        engine::BitmapLabel* label = nullptr;
        float minStep = 1.0f;
        int count = 0;
    };

    void addLifeSlider(qel::CSprite* plate);
    void addCounters();
    void setPart(bool& isShown, bool value);
    void refreshLife();
    void refreshHero();
    void reloadHp(float life);
    void onTouchButtonPlus();

    Counter m_stars;
    Counter m_gold;
    Counter m_diamonds;
    float m_fHp = 0.0f;
    bool m_bIsShowHero = false;
    bool m_bIsShowIndicator = false;
    bool m_bIsShowPlus = true;

    qel::CSprite* m_pStarFrame = nullptr;
    qel::CSprite* m_pDragonIcon = nullptr;
    qel::CSprite* m_pButtonPlus = nullptr;
    qel::CSlider* m_pLifeSlider = nullptr;
    std::array<qel::CSprite*, kMaxLevelStars> m_lifePips{};
    qel::CSubscriptions m_subscriptions;
};
