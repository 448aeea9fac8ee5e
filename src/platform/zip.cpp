#include "platform/zip.hpp"

#include "base/disk.hpp"
#include "base/strings.hpp"
#include "platform/runtime.hpp"

#include <sys/stat.h>
#include <zip.h>

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdio>
#include <deque>
#include <future>
#include <limits>
#include <map>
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

    /// Where the entry is written until the whole archive has been: its own, since two entries may share a name.
    [[nodiscard]] fs::path partial() const { return fmt::format("{}.{}.unpacking", target.string(), index); }
};

bool isLink(zip_t* archive, zip_uint64_t index) {
    zip_uint8_t system = 0;
    zip_uint32_t attributes = 0;
    zip_file_get_external_attributes(archive, index, 0, &system, &attributes);
    return S_ISLNK(attributes >> 16U);
}

/// The folders that an entry lies in, from the top, and the entry itself when it is a folder.
std::vector<std::string> foldersOf(const fs::path& relative, bool isFolder) {
    std::vector<std::string> folders;
    for (const fs::path& step : relative)
        if (!step.empty() && step != ".") folders.push_back(step.string());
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
std::optional<std::vector<Entry>> listEntries(zip_t* archive, const fs::path& destination, const zip::Limits& limits,
                                              std::uint64_t room) {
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
        if (!target || name.empty() || contains("/" + name + "/", "/../") || isLink(archive, index))
            return std::nullopt;
        const fs::path relative = target->lexically_relative(destination);
        if (limits.forbidden && limits.forbidden(relative.generic_string())) return std::nullopt;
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

bool writePartial(zip_t* archive, const Entry& entry) {
    std::error_code error;
    fs::create_directories(entry.target.parent_path(), error);
    if (error || entry.isFolder) return !error;
    std::FILE* output = std::fopen(entry.partial().c_str(), "wbe");
    if (!output) return false;
    const bool copied = copyEntry(archive, entry, output);
    return std::fclose(output) == 0 && copied;
}

void removePartials(std::span<const Entry> entries) {
    std::error_code ignored;
    for (const Entry& entry : entries)
        if (!entry.isFolder) fs::remove(entry.partial(), ignored);
}

/// Every entry is written beside its place before any takes it, so that an archive that fails part of the way, its
/// entries damaged, past their sizes or past the free space, leaves the files that it was to replace as they are.
bool unpack(const fs::path& file, const fs::path& destination, const zip::Limits& limits, std::uint64_t room,
            const std::atomic<bool>& abandoned) {
    const std::unique_ptr<zip_t, decltype(&zip_discard)> archive(zip_open(file.c_str(), ZIP_RDONLY, nullptr),
                                                                 zip_discard);
    const auto entries = archive ? listEntries(archive.get(), destination, limits, room) : std::nullopt;
    if (!entries) return false;
    for (std::size_t written = 0; written < entries->size(); ++written)
        if (abandoned || !writePartial(archive.get(), (*entries)[written])) {
            removePartials(std::span(*entries).first(written + 1));
            return false;
        }
    for (std::size_t placed = 0; placed < entries->size(); ++placed) {
        const Entry& entry = (*entries)[placed];
        if (!entry.isFolder && std::rename(entry.partial().c_str(), entry.target.c_str()) != 0) {
            removePartials(std::span(*entries).subspan(placed));
            return false;
        }
    }
    return true;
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
        const std::uint64_t room = std::min<std::uint64_t>(
            job.limits.mostBytes,
            files::freeBytes(job.destination).value_or(std::numeric_limits<std::uintmax_t>::max()));
        const auto policy = Runtime::current().options().virtualTime ? std::launch::deferred : std::launch::async;
        result_ = std::async(policy, [this, job, destination, room] {
            return job.archive && destination && unpack(*job.archive, *destination, job.limits, room, abandoned_);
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

} // namespace torva::zip
