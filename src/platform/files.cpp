/*
 * Resolves names inside the application's four folders and reads, lists, changes and measures what
 * is there. The public calls go through `pathOf`, or through `writablePathOf` when they change
 * something, and report failure by their result, using the error-code forms of the file system
 * calls. State kept for each run holds the names of missing files and a pretended disk, which lets
 * tests make writes fail and free space shrink.
 */
#include "platform/files.hpp"

#include "base/disk.hpp"
#include "platform/disk_writes.hpp"
#include "platform/log.hpp"
#include "platform/runtime.hpp"

#include <fmt/format.h>

#include <unistd.h>

#include <algorithm>

namespace torva::files {
namespace {

namespace fs = std::filesystem;

struct MissingFiles {
    std::vector<std::string> names;
};

// `filling` makes writes fail once it is used up, while `freeBytes` changes only the figure that
// is reported.
struct PretendedSpace {
    std::optional<std::uintmax_t> freeBytes;
    std::shared_ptr<FillingDisk> filling;
};

/// Whether the disk takes `bytes` more: it does unless a test has it fill. When it does not, `errno` tells why, as
/// after a system call.
bool roomFor(std::size_t bytes) {
    // A write that fits only in part is refused whole, before the real disk is touched.
    const auto& filling = perRun<PretendedSpace>().filling;
    if (!filling || filling->take(bytes) == bytes) return true;
    errno = filling->error();
    return false;
}

fs::path rootOf(Folder folder) {
    const RuntimeOptions& options = Runtime::current().options();
    switch (folder) {
    case Folder::Resources: return options.resources;
    case Folder::Documents: return options.data / "documents";
    case Folder::Caches: return options.data / "caches";
    case Folder::Temporary: break;
    }
    // Serves Temporary, and gives the function a result for a value outside the enumeration.
    return options.data / "temporary";
}

/// The resources are read-only, as on a phone.
std::optional<fs::path> writablePathOf(std::string_view name, Folder folder) {
    return folder == Folder::Resources ? std::nullopt : pathOf(name, folder);
}

bool makeAll(const fs::path& folder) {
    std::error_code error;
    // The result of this call is false for a folder that already exists, so only the error tells
    // of failure.
    fs::create_directories(folder, error);
    return !error;
}

} // namespace

std::optional<fs::path> pathOf(std::string_view name, Folder folder) {
    // The empty name stands for the folder itself. Callers that need a file must therefore turn it
    // away themselves, as `exists`, `write` and `append` do.
    if (name.empty()) return rootOf(folder);
    return disk::inside(rootOf(folder), name);
}

bool exists(std::string_view name, Folder folder) {
    const auto path = pathOf(name, folder);
    std::error_code error;
    return !name.empty() && path && fs::exists(*path, error);
}

bool isFolder(std::string_view name, Folder folder) {
    const auto path = pathOf(name, folder);
    std::error_code error;
    return path && fs::is_directory(*path, error);
}

std::optional<std::uintmax_t> sizeOf(std::string_view name, Folder folder) {
    const auto path = pathOf(name, folder);
    if (!path) return std::nullopt;
    std::error_code error;
    const std::uintmax_t size = fs::file_size(*path, error);
    return error ? std::nullopt : std::optional(size);
}

std::optional<std::string> read(std::string_view name, Folder folder) {
    const auto path = pathOf(name, folder);
    std::error_code error;
    // The check keeps a folder's path from being opened as a file.
    return path && fs::is_regular_file(*path, error) ? disk::read(*path) : std::nullopt;
}

std::vector<std::string> list(std::string_view name, Folder folder) {
    std::vector<std::string> names;
    const auto path = pathOf(name, folder);
    if (!path) return names;
    std::error_code error;
    // A folder that is missing or cannot be opened gives an empty list; an error midway ends the
    // loop with the names found so far.
    for (fs::directory_iterator entry(*path, error), end; !error && entry != end; entry.increment(error))
        names.push_back(entry->path().filename().string());
    // The file system gives entries in no set order.
    std::sort(names.begin(), names.end());
    return names;
}

bool write(std::string_view name, Folder folder, std::string_view content) {
    const auto path = writablePathOf(name, folder);
    // The order matters: `path` is tested before it is dereferenced, and the parent folders are
    // made before the write. The pretended disk is asked last, so a write refused earlier takes
    // nothing from it.
    return !name.empty() && path && makeAll(path->parent_path()) && roomFor(content.size()) &&
           disk::replace(*path, content);
}

bool append(std::string_view name, Folder folder, std::string_view content) {
    const auto path = writablePathOf(name, folder);
    return !name.empty() && path && makeAll(path->parent_path()) && roomFor(content.size()) &&
           disk::append(*path, content);
}

bool makeFolders(std::string_view name, Folder folder) {
    const auto path = writablePathOf(name, folder);
    return path && makeAll(*path);
}

bool remove(std::string_view name, Folder folder) {
    const auto path = writablePathOf(name, folder);
    std::error_code error;
    // An empty name must not take the whole folder with it.
    if (!path || fs::equivalent(*path, rootOf(folder), error)) return false;
    const std::uintmax_t removed = fs::remove_all(*path, error);
    // Nothing removed means that the name did not exist, which also counts as failure.
    return !error && removed > 0;
}

void excludeFromBackup(std::string_view name, Folder) {
    print(fmt::format("backup: {} is left out", name));
}

std::optional<std::uintmax_t> freeBytes(Folder folder) {
    const PretendedSpace& pretended = perRun<PretendedSpace>();
    // A full pretended disk outranks the pretended figure, which in turn outranks the real disk.
    if (pretended.filling && pretended.filling->full()) return pretended.filling->freeWhenFull();
    if (pretended.freeBytes) return pretended.freeBytes;
    // A folder not yet made is on the disk of the nearest one that is.
    std::error_code error;
    for (fs::path path = rootOf(folder); !path.empty(); path = path.parent_path()) {
        const fs::space_info space = fs::space(path, error);
        if (!error) return space.available;
        // The root is its own parent, so without this the loop would never end there.
        if (path == path.parent_path()) break;
    }
    return std::nullopt;
}

void pretendFreeBytes(std::optional<std::uintmax_t> bytes) {
    // Assigning the whole struct also drops a filling disk set earlier, so the order of the two
    // pretend calls matters.
    perRun<PretendedSpace>() = {.freeBytes = bytes};
}

void pretendDiskFills(Filling filling) {
    perRun<PretendedSpace>().filling = std::make_shared<FillingDisk>(filling.after, filling.freeThen, filling.error);
}

bool lacksRoom(int error) {
    // A used-up quota counts as a full disk, since freeing space helps in both cases.
    return error == ENOSPC || error == EDQUOT;
}

std::shared_ptr<FillingDisk> fillingDisk() {
    return perRun<PretendedSpace>().filling;
}

// Writes all the bytes or returns false with `errno` set by the failed write; part of them may be
// written by then. One system call may take fewer bytes than asked, so the loop drops what was
// taken and goes on with the rest.
bool writeAll(int descriptor, std::string_view bytes, FillingDisk* disk) {
    while (!bytes.empty()) {
        const std::size_t fitting = disk ? disk->take(bytes.size()) : bytes.size();
        const ssize_t written = fitting == 0 ? -1 : ::write(descriptor, bytes.data(), fitting);
        // Only a disk that takes nothing leads here, as `bytes` is not empty, so `disk` is not
        // null.
        if (fitting == 0) errno = disk->error();
        // A signal interrupted the call before it wrote anything, so the same bytes are tried
        // again.
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

void reportMissing(std::string_view name) {
    auto& names = perRun<MissingFiles>().names;
    // A name is noted and printed once until `takeMissing` empties the list.
    if (std::find(names.begin(), names.end(), name) != names.end()) return;
    names.emplace_back(name);
    print(fmt::format("missing file: {}", name));
}

std::vector<std::string> takeMissing() {
    return std::exchange(perRun<MissingFiles>().names, {});
}

} // namespace torva::files
