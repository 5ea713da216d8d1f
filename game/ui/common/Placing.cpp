/*
 * Small helpers that build and fill the nodes of a picture. Those that add a node give it a
 * position, hand it to the parent and return it, so that the caller can go on setting it up; the
 * rest compute a point or write a value to nodes that already exist.
 */
#include "game/ui/common/Placing.h"

#include "engine/actions/Actions.h"
#include "game/battle/Frames.h"

using engine::BitmapLabel;
using engine::Node;
using engine::Vec2;

qel::CSprite* addSprite(Node* parent, const std::string& frame, Vec2 position, int zOrder) {
    return addAt(parent, qel::CSprite::create(frame), position, zOrder);
}

BitmapLabel* addLabel(Node* parent, const std::string& font, Vec2 position, Vec2 anchor,
                      float scale) {
    BitmapLabel* label = addAt(parent, BitmapLabel::create("", font), position);
    label->setAnchor(anchor);
    label->setScale(scale);
    return label;
}

qel::CSprite* addShimmer(Node* parent, const std::string& stem, int first, int last,
                         Vec2 position) {
    constexpr float kSecondsPerFrame = 0.06f;
    qel::CSprite* sprite = addSprite(parent, frameName(stem, first), position);
    sprite->runAction(engine::act::forever(animateFrames(stem, first, last, kSecondsPerFrame)));
    return sprite;
}

Vec2 pointIn(const Node* node, Vec2 shares) {
    // The shares multiply width and height separately: a node of 200 by 80 with shares {0.5, 0.5}
    // gives {100, 40}.
    return node->getContentSize().toVec2() * shares;
}

void lightMarks(std::span<qel::CSprite* const> marks, int count, MarkFrames frames) {
    // `count` drops by one per mark, so a count of 2 over three marks is tested as 2, 1 and 0:
    // lit, lit, unlit. Zero or less lights none, and a count beyond the row lights them all.
    for (qel::CSprite* mark : marks)
        mark->setDisplayFrameName(count-- > 0 ? frames.lit : frames.unlit);
}

void setNumber(BitmapLabel* label, double amount) {
    // The cast cuts toward zero, so 12.9 is written as 12. The amount must fit in a long long, or
    // the conversion is undefined.
    label->setText(std::to_string(static_cast<long long>(amount)));
}

void setLevelName(BitmapLabel* label, int stage, int level) {
    label->setText(std::to_string(stage) + "-" + std::to_string(level));
}
