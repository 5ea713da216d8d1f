#pragma once

#include "engine/scene/Sprite.h"

namespace engine {

/// A sprite that shows only the left part of its picture, as much as its percentage says.
/// It starts at zero.
class ProgressBar : public Sprite {
public:
    /// Null when the frame cache lacks the frame.
    static ProgressBar* create(const std::string& frameName) {
        return engine::create<ProgressBar>(frameName);
    }
    bool init(const std::string& frameName) { return setFrameByName(frameName); }

    void setPercent(float percent) { m_percent = std::clamp(percent, 0.0f, 100.0f); }
    float getPercent() const { return m_percent; }

protected:
    void draw(DrawList& list, const Transform& toWorld) override {
        SpriteFrame part = getFrame();
        const float reach = part.fullSize.width * m_percent / 100.0f;
        part.rect.width = std::clamp(reach - part.trim.x, 0.0f, part.rect.width);
        list.addFrame(toWorld, part, getShownColor());
    }

private:
    float m_percent = 0.0f;
};

} // namespace engine
