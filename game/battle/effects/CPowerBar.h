#pragma once

#include "libQel/base/CSprite.h"

/// The life bar over a hurt monster or item. It shows for a few seconds after each change and is
/// hidden otherwise. Its sprites live in its factory's batch.
class CPowerBar : public engine::Object {
public:
    bool init();
    void addTo(engine::Node& batch) const;

    /// Makes the bar full and hidden.
    void reset(float maxValue, float minValue);
    void recycle();
    bool getActive() const { return m_bActive; }

    /// Clamps to the bar's range and shows the bar.
    void setValue(float value);
    void plusValue(float amount) { setValue(m_fValue + amount); }
    void minusValue(float amount) { setValue(m_fValue - amount); }
    float getValue() const { return m_fValue; }
    float getMinValue() const { return m_fMinValue; }
    float getMaxValue() const { return m_fMaxValue; }

    /// Of the bar's centre.
    void setPosition(engine::Vec2 position);
    engine::Vec2 getPosition() const { return m_position; }

    /// For a few seconds from now.
    void show();
    void hide();

    const qel::CSprite* getBackgroundSprite() const { return m_background.sprite; }
    const qel::CSprite* getProgressSprite() const { return m_progress.sprite; }

private:
    struct Strip {
        bool init(const char* picture);
        void show() const;
        void hide() const;

        engine::Ptr<qel::CSprite> sprite;
        engine::Ptr<engine::Action> fading;
    };

    void refresh();
    void refreshTextureRect();
    void refreshPosition();

    Strip m_background;
    Strip m_progress;
    engine::Vec2 m_position;
    float m_fValue = 100.0f;
    float m_fMinValue = 0.0f;
    float m_fMaxValue = 100.0f;
    bool m_bActive = false;
};
