#pragma once

#include "engine/core/Immortal.h"
#include "engine/render/SpriteFrame.h"

#include <string>
#include <unordered_map>

namespace engine {

/// Every loaded sprite frame, by name, for the life of the process.
class FrameCache {
public:
    static FrameCache& get() { return immortal<FrameCache>(); }

    /// Adds the frames of a sprite sheet, such as "image/item.plist", cut from `texture` or else
    /// from the picture that the sheet names. False, with an error in the log, when it cannot.
    bool addSheet(const std::string& sheetName, Texture* texture = nullptr);
    void add(const std::string& name, const SpriteFrame& frame) { m_frames[name] = frame; }

    /// Null when there is no such frame.
    const SpriteFrame* find(const std::string& name) const;
    /// Like `find`, but a missing frame is logged as an error.
    const SpriteFrame* require(const std::string& name) const;

private:
    std::unordered_map<std::string, SpriteFrame> m_frames;
};

} // namespace engine
