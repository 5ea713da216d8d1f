#pragma once

#include <string>

namespace test {

/// A fresh player's disk: while it lives the writable directory is an empty temporary one, and the
/// packaged files are those of the build.
class Sandbox {
public:
    Sandbox();
    Sandbox(const Sandbox&) = delete;
    ~Sandbox();

    const std::string& directory() const { return m_directory; }

    /// Makes the packaged files come from the sandbox too, for a test that writes its own.
    void useAsPackagedDirectory() const;

    /// Writes a file, and the folders it needs, under the sandbox.
    void write(const std::string& name, const std::string& content) const;

private:
    std::string m_directory;
};

} // namespace test
