#pragma once

#include "engine/render/DrawList.h"

#include <box2d/b2_draw.h>

class b2World;

namespace qel {

/// Shows a world's bodies as outlined, half-clear shapes and its joints as lines.
class CDebugDraw : public b2Draw {
public:
    /// The world must have this as its drawer. `toWorld` is that of the world's layer.
    void drawWorld(b2World& world, engine::DrawList& list, const engine::Transform& toWorld);

private:
    void DrawPolygon(const b2Vec2* corners, int32 count, const b2Color& color) override;
    void DrawSolidPolygon(const b2Vec2* corners, int32 count, const b2Color& color) override;
    void DrawCircle(const b2Vec2& center, float radius, const b2Color& color) override;
    void DrawSolidCircle(const b2Vec2& center, float radius, const b2Vec2& axis,
                         const b2Color& color) override;
    void DrawSegment(const b2Vec2& from, const b2Vec2& to, const b2Color& color) override;
    void DrawTransform(const b2Transform& transform) override;
    void DrawPoint(const b2Vec2& point, float size, const b2Color& color) override;

    engine::Vec2 place(b2Vec2 metres) const;

    /// Set only during `drawWorld`.
    engine::DrawList* m_pList = nullptr;
    engine::Transform m_toWorld;
};

} // namespace qel
