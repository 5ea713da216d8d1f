/*
 * Gives a test a temporary directory of its own and points the engine's global paths and its
 * shared key-value store there, so only one sandbox should live at a time.
 */
#include "tests/support/Sandbox.h"

#include "engine/storage/Files.h"
#include "engine/storage/KeyValueStore.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace test {

namespace fs = std::filesystem;

Sandbox::Sandbox() : m_directory(fs::temp_directory_path() / "dragonward-XXXXXX") {
    // mkdtemp replaces the six X's in place, so m_directory holds the real path from here on.
    if (!mkdtemp(m_directory.data()))
        throw std::runtime_error("cannot create " + m_directory);
    engine::Files::setPackagedDirectory(DRAGONWARD_ASSET_DIR);
    engine::Files::setWritableDirectory(m_directory);
    engine::KeyValueStore::shared().unload();
}

Sandbox::~Sandbox() {
    // Passing an error code keeps remove_all from throwing out of the destructor.
    std::error_code ignored;
    fs::remove_all(m_directory, ignored);
}

void Sandbox::useAsPackagedDirectory() const {
    engine::Files::setPackagedDirectory(m_directory);
}

void Sandbox::write(const std::string& name, const std::string& content) const {
    const fs::path path = fs::path(m_directory) / name;
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << content;
}

} // namespace test
