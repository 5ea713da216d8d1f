/*
 * Builds the pieces of scenery that the menus share, each added to the parent before it is set up
 * and handed back. The parent gets the dimmer with its fades attached but not started, so a scene
 * has to call `show` on it.
 */
#include "game/ui/menu/Scenery.h"

#include "libQel/action/CFadeTo.h"

namespace {

constexpr float kDimOpacity = 150.0f;
constexpr float kDimSeconds = 0.5f;

} // namespace

qel::CSprite* addPicture(engine::Node* parent, const std::string& file, engine::Vec2 position,
                         engine::Vec2 anchor) {
    qel::CSprite* picture = addSprite(parent, {}, position);
    picture->setTexture(engine::TextureCache::get().load(file));
    picture->setAnchor(anchor);
    return picture;
}

qel::CLayerColor* addDimmer(engine::Node* parent) {
    qel::CLayerColor* dimmer = addAt(parent, qel::CLayerColor::create());
    dimmer->setShowAction(qel::CFadeTo::create(kDimSeconds, 0.0f, kDimOpacity));
    // The mirror of the show fade: it starts from 150, so the two must keep the same opacity or
    // the sheet would jump.
    dimmer->setHideAction(qel::CFadeTo::create(kDimSeconds, kDimOpacity, 0.0f));
    return dimmer;
}
