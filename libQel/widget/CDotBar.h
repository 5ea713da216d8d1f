#pragma once

#include "libQel/base/CSprite.h"
#include "libQel/widget/Direction.h"

namespace qel {

/// A row or column of page dots, centred on its origin, with the current one drawn differently.
class CDotBar : public engine::Node {
public:
    static constexpr int kMostDots = 1000;

    static CDotBar* create(const std::string& normalFrame, const std::string& currentFrame) {
        return engine::create<CDotBar>(normalFrame, currentFrame);
    }
    bool init(const std::string& normalFrame, const std::string& currentFrame);

    void setCount(int count);
    int getCount() const { return m_iCount; }
    /// The current dot, clamped to those there are; -1 when there are none.
    void setValue(int value);
    int getValue() const { return m_iValue; }
    /// The first dot is the leftmost or the lowest.
    void setDirection(Direction direction);
    Direction getDirection() const { return m_eDirection; }
    /// Points between the dots' centres, from the next `refresh` on.
    void setSpace(float space) { m_fSpace = space; }
    float getSpace() const { return m_fSpace; }

    /// For the normal dots made from now on.
    void setNormalDotFileName(const std::string& name) { m_sNormalFrame = name; }
    const std::string& getNormalDotFileName() const { return m_sNormalFrame; }
    /// Only the name: the current dot keeps the picture that it was made with.
    void setCurrentDotFileName(const std::string& name) { m_sCurrentFrame = name; }
    const std::string& getCurrentDotFileName() const { return m_sCurrentFrame; }

    void refresh();

private:
    CSprite* normalDot(size_t index);

    std::string m_sNormalFrame;
    std::string m_sCurrentFrame;
    std::vector<engine::Ptr<CSprite>> m_normalDots;
    engine::Ptr<CSprite> m_pCurrentDot;
    Direction m_eDirection = Direction::Horizontal;
    float m_fSpace = 50.0f;
    int m_iCount = 0;
    int m_iValue = 0;
};

} // namespace qel
