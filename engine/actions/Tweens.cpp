// The actions that change one property of a node.

#include "engine/actions/Actions.h"
#include "engine/scene/ProgressBar.h"
#include "engine/scene/Sprite.h"

#include <type_traits>

namespace engine::act {
namespace {

/// Notes `begin(node)` at the start, and then calls `step(node, noted, progress)`.
/// On a node that is not a `Target` it only takes its time.
template <class Target, class Begin, class Step>
class Tween final : public Action {
public:
    // `begin` and `step` are kept by value and copied by `clone`, so whatever they capture must be
    // copyable.
    Tween(float seconds, Begin begin, Step step)
        : Action(seconds), m_begin(std::move(begin)), m_step(std::move(step)) {}

    Action* clone() const override { return make<Tween>(*this); }

    void update(float progress) override {
        if (m_target)
            m_step(*m_target, m_noted, progress);
    }

private:
    void onStart() override {
        // Looked up at every start, because the same action may be run again on another node. It
        // is null on a node of the wrong kind, and `update` then does nothing while the time still
        // passes.
        m_target = dynamic_cast<Target*>(getNode());
        // Noted when the action starts, not when it is made, so a part of a sequence sets out from
        // where the part before it left the node.
        if (m_target)
            m_noted = std::invoke(m_begin, *m_target);
    }

    Begin m_begin;
    Step m_step;
    Target* m_target = nullptr;
    // Exists before the first start, so the type that `begin` returns must have a default value.
    std::invoke_result_t<Begin, Target&> m_noted{};
};

template <class Target = Node, class Begin, class Step>
Action* tween(float seconds, Begin begin, Step step) {
    return make<Tween<Target, Begin, Step>>(seconds, std::move(begin), std::move(step));
}

/// A tween that does not depend on how the node starts out: `step(node, progress)`.
template <class Target = Node, class Step>
Action* fixedTween(float seconds, Step step) {
    // `begin` has to return something that can be stored, so it gives a `bool` that the step
    // ignores.
    return tween<Target>(
        seconds, [](Target&) { return false; },
        [step = std::move(step)](Target& node, bool, float progress) { step(node, progress); });
}

/// Easing may carry the progress past either end, where a byte would wrap.
std::uint8_t mixBytes(float from, float to, float progress) {
    // The fraction is cut off, so halfway from 0 to 255 gives 127. At progress 1 `std::lerp`
    // returns `to` exactly, so the end is not one short. An overshoot to 1.1 would give 280.5 and
    // is held at 255.
    return static_cast<std::uint8_t>(std::clamp(std::lerp(from, to, progress), 0.0f, 255.0f));
}

Action* fade(float seconds, float from, float to) {
    return fixedTween<ColorNode>(seconds, [=](ColorNode& node, float progress) {
        node.setOpacity(mixBytes(from, to, progress));
    });
}

} // namespace

// With no duration the first step already has progress 1, so the step function runs just once in a
// run. The same goes for the other actions made with zero seconds.
Action* show() {
    return fixedTween(0.0f, [](Node& node, float) { node.setVisible(true); });
}

Action* hide() {
    return fixedTween(0.0f, [](Node& node, float) { node.setVisible(false); });
}

Action* place(Vec2 position) {
    return fixedTween(0.0f, [=](Node& node, float) { node.setPosition(position); });
}

// The function is stored by value, and a clone gets its own copy of it. It runs inside `update`,
// so it may stop or restart the action that it is part of.
Action* call(std::function<void()> function) {
    return fixedTween(0.0f, [function = std::move(function)](Node&, float) { function(); });
}

// The step is empty; only the duration counts, as a gap between the parts of a sequence.
Action* wait(float seconds) {
    return fixedTween(seconds, [](Node&, float) {});
}

Action* moveTo(float seconds, Vec2 position) {
    return tween(seconds, &Node::getPosition, [=](Node& node, Vec2 from, float progress) {
        node.setPosition(lerp(from, position, progress));
    });
}

// Each step is worked out from the noted start, so rounding does not add up: from x 10 with an
// offset of 100, progress 0.25 gives 35. It also sets the whole position, so of two moves running
// at once on a node, the one stepped later wins.
Action* moveBy(float seconds, Vec2 offset) {
    return tween(seconds, &Node::getPosition, [=](Node& node, Vec2 from, float progress) {
        node.setPosition(from + offset * progress);
    });
}

Action* scaleTo(float seconds, float scale) {
    return scaleTo(seconds, Vec2{scale, scale});
}

Action* scaleTo(float seconds, Vec2 scale) {
    return tween(seconds, &Node::getScale, [=](Node& node, Vec2 from, float progress) {
        node.setScale(lerp(from, scale, progress));
    });
}

// A node at 370 degrees sets out from 10, which looks the same. The sign is kept, so -370 becomes
// -10.
Action* rotateBy(float seconds, float degrees) {
    // Whole turns are dropped at each start, so that an endless spin keeps its precision.
    return tween(
        seconds, [](Node& node) { return std::fmod(node.getRotation(), 360.0f); },
        [=](Node& node, float from, float progress) {
            node.setRotation(from + degrees * progress);
        });
}

Action* fadeIn(float seconds) {
    return fade(seconds, 0.0f, 255.0f);
}

Action* fadeOut(float seconds) {
    return fade(seconds, 255.0f, 0.0f);
}

// Mixes each channel on its own from the colour noted at the start; opacity is left as it is, so a
// tint can run together with a fade.
Action* tintTo(float seconds, Rgb color) {
    return tween<ColorNode>(
        seconds, &ColorNode::getColor, [=](ColorNode& node, Rgb from, float progress) {
            node.setColor({mixBytes(from.r, color.r, progress), mixBytes(from.g, color.g, progress),
                           mixBytes(from.b, color.b, progress)});
        });
}

// Copies the frames when the action is made, so names are looked up once and not at every step.
Action* animate(const std::vector<std::string>& frameNames, float secondsPerFrame) {
    std::vector<SpriteFrame> frames;
    for (const std::string& name : frameNames) {
        if (const SpriteFrame* frame = FrameCache::get().require(name))
            frames.push_back(*frame);
    }
    // Counts all the names, even those not found, so a missing frame does not shorten the
    // animation. With 4 names at 0.1 seconds and one missing, the 3 others share the 0.4 seconds.
    const float seconds = secondsPerFrame * static_cast<float>(frameNames.size());
    // With no frames, the upper limit of the clamp below would be -1, under its lower one.
    if (frames.empty())
        return wait(seconds);
    return fixedTween<Sprite>(seconds, [frames = std::move(frames)](Sprite& sprite, float share) {
        const auto count = static_cast<float>(frames.size());
        // With 3 frames, a share of 0.5 gives 1.5 and so frame 1. A share of 1 gives 3, one past
        // the last, and is held at 2; easing below 0 is held at frame 0.
        sprite.setFrame(frames[static_cast<size_t>(std::clamp(share * count, 0.0f, count - 1.0f))]);
    });
}

Action* progressTo(float seconds, float percent) {
    return tween<ProgressBar>(seconds, &ProgressBar::getPercent,
                              [=](ProgressBar& bar, float from, float progress) {
                                  bar.setPercent(std::lerp(from, percent, progress));
                              });
}

// The bar jumps to `fromPercent` at the first step, whatever it showed before.
Action* progressFromTo(float seconds, float fromPercent, float toPercent) {
    return fixedTween<ProgressBar>(seconds, [=](ProgressBar& bar, float progress) {
        bar.setPercent(std::lerp(fromPercent, toPercent, progress));
    });
}

} // namespace engine::act
