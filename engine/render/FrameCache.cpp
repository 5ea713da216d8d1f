/*
 * Reads sprite sheets from property lists and keeps their frames by name. `addSheet` settles on a
 * texture first and then turns each entry into a `SpriteFrame`; a name that is already there gets
 * the new frame in place of the old.
 */
#include "engine/render/FrameCache.h"

#include "engine/core/Log.h"
#include "engine/render/TextureCache.h"
#include "engine/storage/PropertyList.h"

namespace engine {
namespace {

SpriteFrame readFrame(const PropertyList& entry, Texture* texture) {
    const Rect rect{entry["x"].number(), entry["y"].number(), entry["width"].number(),
                    entry["height"].number()};
    const Size fullSize{entry["fullWidth"].number(), entry["fullHeight"].number()};
    // The sheet measures from the top, the frame from the bottom: with a full height of 100, a top
    // margin of 10 and a height of 60, the bottom margin is 30.
    const Vec2 trim{entry["trimLeft"].number(),
                    fullSize.height - entry["trimTop"].number() - rect.height};
    return {texture, rect, entry["rotated"].flag(), trim, fullSize};
}

} // namespace

bool FrameCache::addSheet(const std::string& sheetName, Texture* texture) {
    const std::optional<PropertyList> sheet = PropertyList::read(sheetName);
    if (sheet && !texture) {
        const std::string& pictureName = (*sheet)["metadata"]["textureFileName"].text();
        texture = TextureCache::get().loadBeside(sheetName, pictureName);
    }
    // Nothing has been added yet, so a failure leaves the cache as it was.
    if (!sheet || !texture)
        return false;
    for (const auto& [name, entry] : (*sheet)["frames"].entries())
        add(name, readFrame(entry, texture));
    return true;
}

// The pointer stays good while other frames are added, since the map does not move its elements.
// Adding the same name again changes the frame it points to.
const SpriteFrame* FrameCache::find(const std::string& name) const {
    const auto found = m_frames.find(name);
    return found == m_frames.end() ? nullptr : &found->second;
}

const SpriteFrame* FrameCache::require(const std::string& name) const {
    const SpriteFrame* frame = find(name);
    if (!frame)
        log::error("Invalid spriteFrameName: %s", name.c_str());
    return frame;
}

} // namespace engine
