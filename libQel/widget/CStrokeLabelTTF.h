#pragma once

#include "engine/text/TrueTypeLabel.h"

namespace qel {

/// A TrueType label with an outline, drawn once into a texture of its own. The result starts at
/// the node's origin and is centred on it vertically. Where nothing can be drawn into a texture,
/// it shows the plain label.
class CStrokeLabelTTF : public engine::Node {
public:
    CStrokeLabelTTF(engine::TrueTypeLabel* label, engine::Rgb stroke, engine::Rgb fill,
                    float strokeSize)
        : m_pLabel(label), m_stroke(stroke), m_fill(fill), m_fStrokeSize(strokeSize) {}

    static CStrokeLabelTTF* create(engine::TrueTypeLabel* label, engine::Rgb stroke,
                                   engine::Rgb fill, float strokeSize);
    /// Builds the picture, anew if need be. False when it has only the plain label to show.
    bool init();

    /// In points. It counts from the next `init`.
    void setStrokeSize(float size) { m_fStrokeSize = size; }
    float getStrokeSize() const { return m_fStrokeSize; }

private:
    void paint(engine::DrawList& list, engine::Vec2 center);

    engine::Ptr<engine::TrueTypeLabel> m_pLabel;
    engine::Ptr<engine::Sprite> m_pShown;
    engine::Rgb m_stroke;
    engine::Rgb m_fill;
    float m_fStrokeSize;
};

} // namespace qel
