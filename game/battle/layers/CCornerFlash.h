#pragma once

#include "engine/scene/Node.h"

#include <string>

/// One picture mirrored into the four corners of the screen, which flickers up and fades.
class CCornerFlash : public engine::Node {
public:
    /// The corner that the picture was drawn for.
    enum class DrawnFor { TopLeft, TopRight };

    static CCornerFlash* create(const std::string& picture, DrawnFor corner) {
        return engine::create<CCornerFlash>(picture, corner);
    }
    bool init(const std::string& picture, DrawnFor corner);

    /// Starts again if it is showing.
    void flash();
};
