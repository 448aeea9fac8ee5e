#include "platform/zip.hpp"

#include "base/disk.hpp"
#include "base/strings.hpp"
#include "platform/runtime.hpp"

#include <sys/stat.h>
#include <zip.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdio>
#include <deque>
#include <future>
#include <limits>
#include <map>
#include <set>
#include <span>

namespace torva::zip {
namespace {

namespace fs = std::filesystem;

/// A disk gives room in blocks: a file of one byte takes one, and so does a folder.
constexpr std::uint64_t diskBlock = 4096;

std::uint64_t diskBytesOf(std::uint64_t fileBytes) {
    return std::max<std::uint64_t>(1, fileBytes / diskBlock + (fileBytes % diskBlock != 0 ? 1 : 0)) * diskBlock;
}

struct Entry {
    zip_uint64_t index = 0;
    fs::path target;
    std::uint64_t size = 0;
    bool isFolder = false;
};

/// Where an entry is written until the whole archive has been: by its number, since two entries may share a name and
/// none may reach the unpacker's own files by its name.
fs::path stagedPath(const fs::path& work, const Entry& entry) {
    return work / std::to_string(entry.index);
}

/// Where the file that an entry replaces waits until the whole archive stands, to be put back if it fails.
fs::path keptPath(const fs::path& work, const Entry& entry) {
    return work / (std::to_string(entry.index) + ".kept");
}

bool isLink(zip_t* archive, zip_uint64_t index) {
    zip_uint8_t system = 0;
    zip_uint32_t attributes = 0;
    zip_file_get_external_attributes(archive, index, 0, &system, &attributes);
    return S_ISLNK(attributes >> 16U);
}

bool isWithin(const fs::path& path, const fs::path& folder) {
    const fs::path relative = path.lexically_relative(folder);
    return !relative.empty() && *relative.begin() != "..";
}

/// The folders that an entry lies in, from the top, and the entry itself when it is a folder; `relative` is in the
/// generic form, with "/" between them.
std::vector<std::string> foldersOf(std::string_view relative, bool isFolder) {
    std::vector<std::string> folders = explode("/", relative);
    std::erase_if(folders, [](const std::string& folder) { return folder.empty() || folder == "."; });
    if (!isFolder && !folders.empty()) folders.pop_back();
    return folders;
}

/// The folders that the entries make, named or lying above one, each counted once however many entries share it.
class FolderTree {
public:
    /// How many of the folders along the way no entry before has passed through.
    std::uint64_t add(const std::vector<std::string>& folders) {
        std::uint64_t added = 0;
        std::size_t parent = 0;
        for (const std::string& folder : folders) {
            const auto [place, isNew] = children_.try_emplace({parent, folder}, children_.size() + 1);
            added += isNew ? 1 : 0;
            parent = place->second;
        }
        return added;
    }

private:
    std::map<std::pair<std::size_t, std::string>, std::size_t> children_;
};

/// Nothing when any entry is unsafe, when there are more entries or deeper folders than the limits allow, or when
/// all of them would take more than `room` on the disk.
std::optional<std::vector<Entry>> listEntries(zip_t* archive, const fs::path& destination, const fs::path& work,
                                              const zip::Limits& limits, std::uint64_t room) {
    const zip_int64_t count = zip_get_num_entries(archive, 0);
    if (count < 0 || std::cmp_greater(count, limits.mostEntries)) return std::nullopt;
    const auto take = [&room](std::uint64_t bytes) {
        if (bytes > room) return false;
        room -= bytes;
        return true;
    };
    std::vector<Entry> entries;
    FolderTree folders;
    for (zip_uint64_t index = 0; std::cmp_less(index, count); ++index) {
        zip_stat_t status;
        // A size past the room is refused before it is rounded up to whole blocks, where it could overflow.
        if (zip_stat_index(archive, index, 0, &status) != 0 || status.size > room) return std::nullopt;
        const std::string name = replaceAll(status.name, "\\", "/");
        const auto target = disk::inside(destination, name);
        if (!target || name.empty() || contains("/" + name + "/", "/../") || isLink(archive, index) ||
            isWithin(*target, work))
            return std::nullopt;
        const std::string relative = target->lexically_relative(destination).generic_string();
        if (limits.forbidden && limits.forbidden(relative)) return std::nullopt;
        const bool isFolder = name.ends_with('/');
        const std::vector<std::string> above = foldersOf(relative, isFolder);
        if (above.size() > limits.mostDepth || !take(folders.add(above) * diskBlock) ||
            (!isFolder && !take(diskBytesOf(status.size))))
            return std::nullopt;
        entries.push_back({index, *target, status.size, isFolder});
    }
    return entries;
}

/// No more than the entry's size is written: an entry that grows past it fails.
bool copyEntry(zip_t* archive, const Entry& entry, std::FILE* output) {
    const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> input(zip_fopen_index(archive, entry.index, 0),
                                                                   zip_fclose);
    if (!input) return false;
    std::array<char, 65536> chunk;
    std::uint64_t left = entry.size;
    while (const zip_int64_t count = zip_fread(input.get(), chunk.data(), chunk.size())) {
        if (count < 0 || std::cmp_greater(count, left) || std::fwrite(chunk.data(), count, 1, output) != 1)
            return false;
        left -= count;
    }
    return left == 0;
}

bool stage(zip_t* archive, const Entry& entry, const fs::path& work) {
    if (entry.isFolder) return true;
    std::FILE* output = std::fopen(stagedPath(work, entry).c_str(), "wbe");
    if (!output) return false;
    const bool copied = copyEntry(archive, entry, output);
    return std::fclose(output) == 0 && copied;
}

/// Moves the staged entries to their places, noting each change, so that an archive that fails part of the way, as
/// when an entry meets a file where it needs a folder, puts back all that it changed.
class Placing {
public:
    Placing(fs::path destination, fs::path work) : destination_(std::move(destination)), work_(std::move(work)) {}

    bool place(const Entry& entry) {
        if (!makeFolders(entry.isFolder ? entry.target : entry.target.parent_path())) return false;
        if (entry.isFolder) return true;
        std::error_code error;
        const fs::file_status standing = fs::symlink_status(entry.target, error);
        if (!fs::status_known(standing) || fs::is_directory(standing)) return false;
        Placed& placed = placed_.emplace_back(Placed{.target = entry.target});
        if (fs::exists(standing)) {
            if (std::rename(entry.target.c_str(), keptPath(work_, entry).c_str()) != 0) {
                placed_.pop_back();
                return false;
            }
            placed.kept = keptPath(work_, entry);
        }
        placed.arrived = std::rename(stagedPath(work_, entry).c_str(), entry.target.c_str()) == 0;
        return placed.arrived;
    }

    /// Latest first, so that where two entries share a name the later puts back the earlier, which then goes too.
    void undo() {
        for (auto placed = placed_.rbegin(); placed != placed_.rend(); ++placed) {
            std::error_code ignored;
            if (placed->kept)
                std::rename(placed->kept->c_str(), placed->target.c_str());
            else if (placed->arrived)
                fs::remove(placed->target, ignored);
        }
        for (auto folder = madeFolders_.rbegin(); folder != madeFolders_.rend(); ++folder) {
            std::error_code ignored;
            fs::remove(*folder, ignored);
        }
    }

private:
    /// Makes the folders down to `folder` that are missing, and fails where a file stands in the way.
    bool makeFolders(const fs::path& folder) {
        fs::path reached = destination_;
        for (const fs::path& step : folder.lexically_relative(destination_)) {
            if (step.empty() || step == ".") continue;
            reached /= step;
            if (standingFolders_.contains(reached)) continue;
            std::error_code error;
            const fs::file_status standing = fs::status(reached, error);
            if (!fs::is_directory(standing)) {
                if (standing.type() != fs::file_type::not_found || !fs::create_directory(reached, error)) return false;
                madeFolders_.push_back(reached);
            }
            standingFolders_.insert(reached);
        }
        return true;
    }

    struct Placed {
        fs::path target;
        std::optional<fs::path> kept;
        bool arrived = false;
    };

    fs::path destination_;
    fs::path work_;
    std::vector<fs::path> madeFolders_;
    /// Those that have been found or made already: the entries of a pack share a few.
    std::set<fs::path> standingFolders_;
    std::vector<Placed> placed_;
};

bool stageAll(zip_t* archive, std::span<const Entry> entries, const fs::path& work,
              const std::atomic<bool>& abandoned) {
    return std::ranges::all_of(entries, [&](const Entry& entry) { return !abandoned && stage(archive, entry, work); });
}

bool placeAll(std::span<const Entry> entries, const fs::path& destination, const fs::path& work,
              const std::atomic<bool>& abandoned) {
    Placing placing(destination, work);
    for (const Entry& entry : entries)
        if (abandoned || !placing.place(entry)) {
            placing.undo();
            return false;
        }
    return true;
}

/// Every entry is written into the unpacker's own folder before any takes its place, so that an archive that fails
/// part of the way, its entries damaged, past their sizes or past the free space, leaves the files that it was to
/// replace as they are.
bool unpack(const fs::path& file, const fs::path& destination, const fs::path& work, const zip::Limits& limits,
            std::uint64_t room, const std::atomic<bool>& abandoned) {
    const std::unique_ptr<zip_t, decltype(&zip_discard)> archive(zip_open(file.c_str(), ZIP_RDONLY, nullptr),
                                                                 zip_discard);
    const auto entries = archive ? listEntries(archive.get(), destination, work, limits, room) : std::nullopt;
    if (!entries) return false;
    std::error_code error;
    fs::remove_all(work, error);
    fs::create_directories(work, error);
    if (error) return false;
    fs::create_directories(destination, error);
    const bool unpacked = !error && stageAll(archive.get(), *entries, work, abandoned) &&
                          placeAll(*entries, destination, work, abandoned);
    fs::remove_all(work, error);
    return unpacked;
}

struct Job {
    std::optional<fs::path> archive;
    Folder destination = Folder::Documents;
    std::function<void(bool)> onEnd;
    zip::Limits limits;
};

/// Runs one job at a time, since packs may hold the same file.
class Extractor {
public:
    Extractor() {
        Runtime::current().addService([this] { poll(); });
    }
    ~Extractor() { abandoned_ = true; }

    void add(Job job) { jobs_.push_back(std::move(job)); }

private:
    void poll() {
        for (std::size_t left = jobs_.size(); left > 0; --left) {
            if (!result_.valid()) begin(jobs_.front());
            if (result_.wait_for(std::chrono::seconds(0)) == std::future_status::timeout) return;
            const bool succeeded = result_.get();
            const Job job = std::move(jobs_.front());
            jobs_.pop_front();
            job.onEnd(succeeded);
        }
    }

    /// The free space is read as the job begins, after those before it have written theirs.
    void begin(const Job& job) {
        const auto destination =
            job.destination == Folder::Resources ? std::nullopt : files::pathOf("", job.destination);
        const auto work = files::pathOf(workFolder, Folder::Temporary);
        const std::uint64_t room = std::min<std::uint64_t>(
            job.limits.mostBytes,
            files::freeBytes(job.destination).value_or(std::numeric_limits<std::uintmax_t>::max()));
        const auto policy = Runtime::current().options().virtualTime ? std::launch::deferred : std::launch::async;
        result_ = std::async(policy, [this, job, destination, work, room] {
            return job.archive && destination && work &&
                   unpack(*job.archive, *destination, *work, job.limits, room, abandoned_);
        });
    }

    std::deque<Job> jobs_;
    std::atomic<bool> abandoned_ = false;
    std::future<bool> result_;
};

} // namespace

void extract(Owner owner, std::string_view archive, Folder folder, Folder destination, std::function<void(bool)> onEnd,
             Limits limits) {
    perRun<Extractor>().add(
        {files::pathOf(archive, folder), destination, owner.bind(std::move(onEnd)), std::move(limits)});
}

void clearUnfinished() {
    files::remove(workFolder, Folder::Temporary);
}

} // namespace torva::zip
