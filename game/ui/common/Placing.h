#pragma once

#include "engine/text/BitmapLabel.h"
#include "libQel/base/CSprite.h"
#include "libQel/common/Screen.h"

#include <span>
#include <string>

// Building a picture out of nodes. A position is in the parent's own space: for the children of a
// scene, get it from `scaleToScreen` or `offsetToScreen`. Each function returns what it added.

inline constexpr engine::Vec2 kAnchorMiddle{0.5f, 0.5f};
inline constexpr engine::Vec2 kAnchorLeft{0.0f, 0.5f};
inline constexpr engine::Vec2 kAnchorRight{1.0f, 0.5f};

template <class T>
T* addAt(engine::Node* parent, T* child, engine::Vec2 position = {}, int zOrder = 0) {
    child->setPosition(position);
    parent->addChild(child, zOrder);
    return child;
}

/// An empty `frame` gives a sprite with no picture yet.
qel::CSprite* addSprite(engine::Node* parent, const std::string& frame, engine::Vec2 position = {},
                        int zOrder = 0);

/// A label with no text yet.
engine::BitmapLabel* addLabel(engine::Node* parent, const std::string& font, engine::Vec2 position,
                              engine::Vec2 anchor = kAnchorMiddle, float scale = 1.0f);

/// A sprite that shimmers through the frames `stem` + number + ".png" for ever.
qel::CSprite* addShimmer(engine::Node* parent, const std::string& stem, int first, int last,
                         engine::Vec2 position);

/// The point of a node's own space at these shares of its width and height.
engine::Vec2 pointIn(const engine::Node* node, engine::Vec2 shares = kAnchorMiddle);

/// The two looks of a mark that is earned, such as a star.
struct MarkFrames {
    const char* lit;
    const char* unlit;
};

/// The stars that a level is rated with.
inline constexpr MarkFrames kLevelStar{"share_089.png", "share_090.png"};

/// Lights the first `count` marks of a row and puts out the rest.
void lightMarks(std::span<qel::CSprite* const> marks, int count, MarkFrames frames);

/// Writes an amount on a label, without its fraction.
void setNumber(engine::BitmapLabel* label, double amount);
/// Writes "2-11" for the eleventh level of the second stage.
void setLevelName(engine::BitmapLabel* label, int stage, int level);
