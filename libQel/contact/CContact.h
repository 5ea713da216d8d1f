#pragma once

namespace qel {

class CContactSprite;

/// Two sprites that touch, for an owner that remembers its contacts from frame to frame. It keeps
/// neither alive.
struct CContact {
    CContactSprite* first = nullptr;
    CContactSprite* second = nullptr;

    bool operator==(const CContact&) const = default;
};

} // namespace qel
