#pragma once

namespace qel {

/// Whether buttons and tabs play their touch sound. It follows the player's sound setting.
inline bool m_bPlayEffect = true;

} // namespace qel
