#pragma once

#include "engine/render/FrameCache.h"
#include "libQel/base/CSprite.h"
#include "libQel/common/CDate.h"
#include "libQel/common/Screen.h"
#include "tests/support/Stage.h"

#include <gmock/gmock.h>

namespace test {

MATCHER_P2(IsAt, x, y, "") {
    *result_listener << "is at " << arg.x << ", " << arg.y;
    return arg.distanceTo({static_cast<float>(x), static_cast<float>(y)}) < 0.01f;
}

/// A running 960x640 scene on the virtual clock, made-up frames, and a diary for listeners.
class ToolkitTest : public testing::Test {
protected:
    ToolkitTest() {
        init_screen_size({960, 640}, {960, 640}, ScreenFit::Height);
        qel::CDate::setClock(
            [] { return std::llround(engine::Director::get().getSeconds() * 1e3); });
    }
    ~ToolkitTest() override { qel::CDate::setClock({}); }

    /// Caches a frame of plain colour and gives its name.
    static std::string frame(const std::string& name, float width, float height) {
        engine::FrameCache::get().add(name,
                                      engine::SpriteFrame::cut(nullptr, {0, 0, width, height}));
        return name;
    }

    /// A touchable sprite, 100 points square.
    static qel::CSprite* square(engine::Vec2 position = {}) {
        auto* sprite = qel::CSprite::createWithContentSize({100, 100});
        sprite->setPosition(position);
        sprite->setTouchEnabled(true);
        return sprite;
    }

    template <class T>
    T* place(T* node, engine::Vec2 position) {
        node->setPosition(position);
        return stage.add(node);
    }

    /// A listener that writes a word into the diary.
    auto note(const std::string& word) {
        return [this, word] { m_diary += (m_diary.empty() ? "" : " ") + word; };
    }
    /// The words since the last call.
    std::string heard() { return std::exchange(m_diary, {}); }

    Stage stage;

private:
    std::string m_diary;
};

} // namespace test
