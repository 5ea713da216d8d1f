#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// The game's two places on disk: the packaged files it ships with and the player's own. Both are
/// set once, before anything is loaded. Nothing here logs; the caller knows what a failure means.
class Files {
public:
    Files() = delete;

    static void setPackagedDirectory(const std::string& directory);
    static void setWritableDirectory(const std::string& directory);

    /// The full path of a packaged file such as "json/magic.js". A full path is kept as it is.
    static std::string packagedPath(const std::string& name);
    /// The full path of one of the player's files.
    static std::string writablePath(const std::string& name);

    static bool exists(const std::string& path);

    /// The whole file, or nothing when it cannot be read.
    static std::optional<std::string> read(const std::string& path);

    /// Replaces or creates a file so that, whatever happens, it is wholly old or wholly new.
    /// On failure the old file stands and `errno` tells why.
    [[nodiscard]] static bool replace(const std::string& path, std::string_view content);

    /// Renames a damaged file to "NAME.damaged-N", overwriting no earlier one.
    /// Returns its new path, or nothing when it could not be moved.
    static std::optional<std::string> moveAside(const std::string& path);
};

} // namespace engine
