/*
 * Reads, replaces and appends to files through POSIX calls, keeps names within a folder, finds the
 * assets and provides scratch folders. The file functions report failure by an empty result or
 * false, and their loops go on after an interrupted call.
 */
#include "base/disk.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstdlib>

namespace torva::disk {
namespace fs = std::filesystem;
namespace {

std::optional<std::string> readAll(int descriptor) {
    struct stat status {};
    // Only regular files are read; a folder or a pipe counts as a failure.
    if (fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)) return std::nullopt;
    std::string content;
    content.reserve(status.st_size);
    std::array<char, 32768> chunk;
    // read gives 0 at the end, which ends the loop, and -1 on an error, which enters it and is
    // sorted out below.
    while (const auto count = ::read(descriptor, chunk.data(), chunk.size())) {
        if (count > 0)
            content.append(chunk.data(), count);
        else if (errno != EINTR)
            return std::nullopt;
    }
    return content;
}

bool writeAll(int descriptor, std::string_view content) {
    // write may take only part of the content, so the rest is offered again until nothing is left.
    while (!content.empty()) {
        const auto count = write(descriptor, content.data(), content.size());
        if (count >= 0)
            content.remove_prefix(count);
        else if (errno != EINTR)
            return false;
    }
    return true;
}

} // namespace

std::optional<std::string> read(const fs::path& file) {
    // O_NONBLOCK keeps the open from waiting on a pipe that has no writer; readAll then turns the
    // pipe down.
    const int descriptor = open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (descriptor < 0) return std::nullopt;
    auto content = readAll(descriptor);
    close(descriptor);
    return content;
}

bool replace(const fs::path& file, std::string_view content) {
    // The temporary file lies beside the target, so the rename stays within one file system and
    // swaps the file in one step: a reader finds the old content or the new, not a mixture.
    std::string temporary = file.string() + ".XXXXXX";
    const int descriptor = mkostemp(temporary.data(), O_CLOEXEC);
    if (descriptor < 0) return false;
    // An empty file has no data that a crash could lose, and a load creates one for every file it misses: the
    // rename alone puts it in place, without waiting for the disk.
    const bool written = writeAll(descriptor, content) && (content.empty() || fdatasync(descriptor) == 0);
    // close stands first so that it runs even after a failed write; the rename happens only if
    // both went well.
    if (close(descriptor) == 0 && written && std::rename(temporary.c_str(), file.c_str()) == 0) return true;
    unlink(temporary.c_str());
    return false;
}

bool append(const fs::path& file, std::string_view content) {
    const int descriptor = open(file.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
    if (descriptor < 0) return false;
    // Unlike replace, a failure here may leave part of the content in the file.
    const bool written = writeAll(descriptor, content) && fdatasync(descriptor) == 0;
    return close(descriptor) == 0 && written;
}

std::optional<fs::path> inside(const fs::path& folder, std::string_view name) {
    // The system calls would end the path at a zero byte and so open another name than the one
    // given.
    if (name.find('\0') != std::string_view::npos) return std::nullopt;
    // Normalising first brings hidden climbs to the front: "a/../b" becomes "b" and passes,
    // "a/../../b" becomes "../b" and is refused. An empty name gives the folder itself.
    const fs::path relative = fs::path(name).lexically_normal();
    if (relative.is_absolute() || (!relative.empty() && *relative.begin() == "..")) return std::nullopt;
    return folder / relative;
}

fs::path assetsFolder() {
    std::error_code error;
    // If the link cannot be read, the path before "assets" is empty and the result is relative to
    // the working folder.
    return fs::read_symlink("/proc/self/exe", error).parent_path() / "assets";
}

ScratchFolder::ScratchFolder() {
    std::error_code error;
    std::string name = fs::temp_directory_path(error) / "torva-XXXXXX";
    // mkdtemp writes the final name over the X's, so name holds the real path afterwards.
    if (!mkdtemp(name.data())) {
        // With no folder of its own the caller would write among somebody's files.
        std::perror("Cannot make a temporary folder");
        std::abort();
    }
    path_ = name;
}

ScratchFolder::~ScratchFolder() {
    std::error_code error;
    // Taking the error code keeps remove_all from throwing a file system error out of the
    // destructor.
    fs::remove_all(path_, error);
}

} // namespace torva::disk
