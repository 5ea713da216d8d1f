#pragma once

#include "engine/scene/ColorNode.h"

namespace engine {

/// A node as large as the screen, placed by its lower left corner and pivoting on its centre.
class Layer : public Node {
public:
    Layer();

    static Layer* create() { return make<Layer>(); }
};

/// The root of what the director shows.
class Scene : public Layer {
public:
    static Scene* create() { return make<Scene>(); }
};

/// A layer filled with its colour.
class ColorLayer : public ColorNode {
public:
    ColorLayer();

    static ColorLayer* create(Rgba color) { return engine::create<ColorLayer>(color); }
    bool init(Rgba color);

protected:
    void draw(DrawList& list, const Transform& toWorld) override;
};

} // namespace engine
