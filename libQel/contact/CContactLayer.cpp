/*
 * Files sprites by their category bits and, through a scheduled update, has each one move itself
 * unless the layer is paused. Adding and removing both look up the group by the sprite's current
 * bits.
 */
#include "libQel/contact/CContactLayer.h"

namespace qel {

bool CContactLayer::init() {
    schedule(&CContactLayer::updateContact);
    return CLayer::init();
}

void CContactLayer::addContactChild(CContactSprite* sprite) {
    m_groups[sprite->getCategoryBits()].emplace_back(sprite);
}

engine::Ptr<CContactSprite> CContactLayer::removeContactChild(CContactSprite* sprite,
                                                              bool release) {
    Group& group = m_groups[sprite->getCategoryBits()];
    const auto found = std::find(group.begin(), group.end(), sprite);
    if (found == group.end())
        return nullptr;
    // This reference is taken before the erase, which might otherwise drop the last one and
    // destroy the sprite.
    engine::Ptr<CContactSprite> kept = release ? nullptr : sprite;
    group.erase(found);
    return kept;
}

// The groups themselves stay, since one of them may be being walked.
void CContactLayer::removeAllContactChildren() {
    for (auto& [bits, group] : m_groups)
        group.clear();
}

void CContactLayer::updateContact(float seconds) {
    if (m_bIsPause)
        return;
    for (const auto& [bits, group] : m_groups) {
        // Walking a copy keeps the iteration valid when a listener changes the group, and its
        // references keep removed sprites alive until the walk ends.
        for (CContactSprite* sprite : Group(group))
            sprite->updateContact(seconds);
    }
}

} // namespace qel
