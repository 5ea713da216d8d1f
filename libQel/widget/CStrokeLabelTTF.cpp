/*
 * Draws a label many times into a texture and shows that texture as a sprite. `init` measures the
 * label, lets `paint` stamp it and swaps the result in for the picture shown before, so it can run
 * again after a change.
 */
#include "libQel/widget/CStrokeLabelTTF.h"

#include "engine/render/Gpu.h"

namespace qel {

using engine::Vec2;

namespace {

/// The outline is the label stamped all around a circle, this many degrees apart.
constexpr int kStampDegrees = 15;

} // namespace

CStrokeLabelTTF* CStrokeLabelTTF::create(engine::TrueTypeLabel* label, engine::Rgb stroke,
                                         engine::Rgb fill, float strokeSize) {
    auto* node = engine::make<CStrokeLabelTTF>(label, stroke, fill, strokeSize);
    // The result is not checked, so the caller gets a node even when only the plain label could be
    // shown.
    node->init();
    return node;
}

bool CStrokeLabelTTF::init() {
    removeChild(m_pShown);
    if (!m_pLabel)
        return false;
    // The outline needs room on both sides: a 100 by 20 label with a stroke of 2 takes 104 by 24.
    const Vec2 size =
        m_pLabel->getContentSize().toVec2() + Vec2{m_fStrokeSize, m_fStrokeSize} * 2.0f;
    engine::Texture* texture =
        engine::Gpu::get().drawToTexture(static_cast<int>(size.x), static_cast<int>(size.y),
                                         [&](engine::DrawList& list) { paint(list, size / 2.0f); });
    if (!texture) {
        m_pShown = m_pLabel;
        addChild(m_pShown);
        return false;
    }

    texture->setSmooth(false);
    m_pShown = engine::Sprite::create();
    m_pShown->setTexture(texture);
    m_pShown->setAnchor({0.0f, 0.5f});
    m_pShown->setFlippedY(true);
    addChild(m_pShown);
    setContentSize(texture->getSize());
    return true;
}

// Stamps 24 outlines and then the fill, which must come last to lie on top. The label itself is
// the stamp, so its anchor, colour and position stay changed afterwards.
void CStrokeLabelTTF::paint(engine::DrawList& list, Vec2 center) {
    const auto stamp = [&](engine::Rgb color, Vec2 offset) {
        m_pLabel->setColor(color);
        m_pLabel->setPosition(center + offset);
        m_pLabel->visit(list, {});
    };
    m_pLabel->setAnchor({0.5f, 0.5f});
    for (int degrees = 0; degrees < 360; degrees += kStampDegrees) {
        const float radians = engine::toRadians(static_cast<float>(degrees));
        stamp(m_stroke, Vec2{0.0f, m_fStrokeSize}.rotated(-radians));
    }
    stamp(m_fill, {});
}

} // namespace qel
