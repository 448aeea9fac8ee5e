#include "platform/zip.hpp"

#include "base/disk.hpp"
#include "base/strings.hpp"
#include "platform/runtime.hpp"

#include <sys/stat.h>
#include <zip.h>

#include <array>
#include <atomic>
#include <cstdio>
#include <deque>
#include <future>

namespace torva::zip {
namespace {

namespace fs = std::filesystem;

/// Far above any honest pack, and below what would fill a phone.
constexpr std::uint64_t maxUnpackedBytes = 2ULL << 30U;

struct Entry {
    zip_uint64_t index = 0;
    fs::path target;
    std::uint64_t size = 0;
    bool isFolder = false;
};

bool isLink(zip_t* archive, zip_uint64_t index) {
    zip_uint8_t system = 0;
    zip_uint32_t attributes = 0;
    zip_file_get_external_attributes(archive, index, 0, &system, &attributes);
    return S_ISLNK(attributes >> 16U);
}

/// Nothing when any entry is unsafe.
std::optional<std::vector<Entry>> listEntries(zip_t* archive, const fs::path& destination,
                                              const std::function<bool(std::string_view)>& forbidden) {
    std::vector<Entry> entries;
    std::uint64_t room = maxUnpackedBytes;
    for (zip_uint64_t index = 0, count = zip_get_num_entries(archive, 0); index < count; ++index) {
        zip_stat_t status;
        if (zip_stat_index(archive, index, 0, &status) != 0 || status.size > room) return std::nullopt;
        room -= status.size;
        const std::string name = replaceAll(status.name, "\\", "/");
        const auto target = disk::inside(destination, name);
        if (!target || name.empty() || contains("/" + name + "/", "/../") || isLink(archive, index) ||
            (forbidden && forbidden(target->lexically_relative(destination).generic_string())))
            return std::nullopt;
        entries.push_back({index, *target, status.size, name.ends_with('/')});
    }
    return entries;
}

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

/// A damaged entry leaves the file that it was to replace as it is.
bool unpackEntry(zip_t* archive, const Entry& entry) {
    std::error_code error;
    fs::create_directories(entry.target.parent_path(), error);
    if (error || entry.isFolder) return !error;

    const fs::path partial = entry.target.string() + ".unpacking";
    std::FILE* output = std::fopen(partial.c_str(), "wbe");
    if (!output) return false;
    const bool copied = copyEntry(archive, entry, output);
    if (std::fclose(output) == 0 && copied && std::rename(partial.c_str(), entry.target.c_str()) == 0) return true;
    fs::remove(partial, error);
    return false;
}

bool unpack(const fs::path& file, const fs::path& destination, const std::function<bool(std::string_view)>& forbidden,
            const std::atomic<bool>& abandoned) {
    const std::unique_ptr<zip_t, decltype(&zip_discard)> archive(zip_open(file.c_str(), ZIP_RDONLY, nullptr),
                                                                 zip_discard);
    const auto entries = archive ? listEntries(archive.get(), destination, forbidden) : std::nullopt;
    return entries && std::all_of(entries->begin(), entries->end(),
                                  [&](const Entry& entry) { return !abandoned && unpackEntry(archive.get(), entry); });
}

struct Job {
    std::optional<fs::path> archive;
    std::optional<fs::path> destination;
    std::function<void(bool)> onEnd;
    std::function<bool(std::string_view)> forbidden;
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

    void begin(const Job& job) {
        const auto policy = Runtime::current().options().virtualTime ? std::launch::deferred : std::launch::async;
        result_ = std::async(policy, [this, job] {
            return job.archive && job.destination && unpack(*job.archive, *job.destination, job.forbidden, abandoned_);
        });
    }

    std::deque<Job> jobs_;
    std::atomic<bool> abandoned_ = false;
    std::future<bool> result_;
};

} // namespace

void extract(Owner owner, std::string_view archive, Folder folder, Folder destination, std::function<void(bool)> onEnd,
             std::function<bool(std::string_view)> forbidden) {
    perRun<Extractor>().add({files::pathOf(archive, folder),
                             destination == Folder::Resources ? std::nullopt : files::pathOf("", destination),
                             owner.bind(std::move(onEnd)), std::move(forbidden)});
}

} // namespace torva::zip
