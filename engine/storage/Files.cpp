/*
 * Reads, replaces and renames whole files, and builds paths from two directories held for the
 * whole process. `replace` writes a neighbouring file in full and only then renames it over the
 * target, so a reader of the path never meets half a file. Failures come back as false or as an
 * empty optional.
 */
#include "engine/storage/Files.h"

#include <array>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <memory>

#include <unistd.h>

namespace engine {
namespace {

std::filesystem::path s_packagedDirectory;
std::filesystem::path s_writableDirectory;

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

/// True once the content has reached the disk itself.
bool writeDurably(const std::string& path, std::string_view content) {
    const File file(std::fopen(path.c_str(), "wb"));
    // `fflush` hands the buffered bytes to the system and `fsync` then forces them to the disk, so
    // the order matters.
    return file && std::fwrite(content.data(), 1, content.size(), file.get()) == content.size() &&
           std::fflush(file.get()) == 0 && fsync(fileno(file.get())) == 0;
}

} // namespace

void Files::setPackagedDirectory(const std::string& directory) {
    s_packagedDirectory = directory;
}

void Files::setWritableDirectory(const std::string& directory) {
    s_writableDirectory = directory;
}

std::string Files::packagedPath(const std::string& name) {
    // The path operator drops the directory when `name` is absolute, which is how a full path
    // passes through.
    return s_packagedDirectory / name;
}

std::string Files::writablePath(const std::string& name) {
    return s_writableDirectory / name;
}

bool Files::exists(const std::string& path) {
    return access(path.c_str(), F_OK) == 0;
}

std::optional<std::string> Files::read(const std::string& path) {
    const File file(std::fopen(path.c_str(), "rb"));
    if (!file)
        return std::nullopt;

    std::string content;
    std::array<char, BUFSIZ> block;
    // A count of zero ends the loop at the end of the file and after an error alike, so `ferror`
    // has to tell them apart.
    while (const size_t count = std::fread(block.data(), 1, block.size(), file.get()))
        content.append(block.data(), count);
    if (std::ferror(file.get()))
        return std::nullopt;
    return content;
}

bool Files::replace(const std::string& path, std::string_view content) {
    const std::string temporary = path + ".tmp";
    if (writeDurably(temporary, content) && std::rename(temporary.c_str(), path.c_str()) == 0)
        return true;

    // `unlink` may set `errno` itself, so the reason for the failure is kept across it.
    const int reason = errno;
    unlink(temporary.c_str());
    errno = reason;
    return false;
}

std::optional<std::string> Files::moveAside(const std::string& path) {
    std::string target;
    // The empty target forces a first pass, so numbers start at 1; if ".damaged-1" is taken, the
    // next try is ".damaged-2".
    for (int number = 1; target.empty() || exists(target); ++number)
        target = path + ".damaged-" + std::to_string(number);
    if (std::rename(path.c_str(), target.c_str()) != 0)
        return std::nullopt;
    return target;
}

} // namespace engine
