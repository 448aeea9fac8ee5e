#include "platform/zip.hpp"

#include "base/disk.hpp"
#include "base/strings.hpp"
#include "platform/disk_writes.hpp"
#include "platform/runtime.hpp"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zip.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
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

/// What an unpack writes goes through here, which notes whether a write, or a file or folder made, failed for want of
/// room on the disk.
class Writes {
public:
    explicit Writes(std::shared_ptr<files::FillingDisk> disk) : disk_(std::move(disk)) {}

    bool all(int output, std::string_view bytes) { return noted(files::writeAll(output, bytes, disk_.get())); }

    /// Passes on whether a system call succeeded, noting why one failed.
    bool noted(bool succeeded) {
        if (!succeeded) note(errno);
        return succeeded;
    }

    void note(int error) { lackedRoom_ = lackedRoom_ || files::lacksRoom(error); }

    [[nodiscard]] bool lackedRoom() const { return lackedRoom_; }

private:
    std::shared_ptr<files::FillingDisk> disk_;
    bool lackedRoom_ = false;
};

/// What the unpacker's own folder notes of the files that it has set aside, so that they can be put back after a kill.
constexpr const char* setAsideNote = "set-aside";

/// The folders that a pack may unpack into, by the names that the note of what was set aside gives them.
constexpr std::array<std::pair<Folder, std::string_view>, 3> destinationNames{
    {{Folder::Documents, "documents"}, {Folder::Caches, "caches"}, {Folder::Temporary, "temporary"}}};

std::string_view nameOf(Folder folder) {
    const auto* found = std::ranges::find(destinationNames, folder, &std::pair<Folder, std::string_view>::first);
    return found == destinationNames.end() ? std::string_view() : found->second;
}

/// The places of the folders that a pack may unpack into, read on the event thread for the unpacker's.
using Destinations = std::map<std::string, fs::path, std::less<>>;

Destinations destinations() {
    Destinations places;
    for (const auto& [folder, name] : destinationNames)
        if (const auto path = files::pathOf("", folder)) places.emplace(name, *path);
    return places;
}

/// An open folder or file, closed when it goes.
class Descriptor {
public:
    Descriptor() = default;
    explicit Descriptor(int descriptor) : descriptor_(descriptor) {}
    Descriptor(Descriptor&& other) noexcept : descriptor_(std::exchange(other.descriptor_, -1)) {}
    Descriptor& operator=(Descriptor&& other) noexcept {
        std::swap(descriptor_, other.descriptor_);
        return *this;
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (descriptor_ >= 0) ::close(descriptor_);
    }

    [[nodiscard]] int get() const { return descriptor_; }
    explicit operator bool() const { return descriptor_ >= 0; }

private:
    int descriptor_ = -1;
};

Descriptor openFolder(const fs::path& folder) {
    return Descriptor(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
}

/// The folder `name` in `parent`: none where a link, a file or nothing stands, so that nothing goes through a link.
Descriptor openFolderAt(int parent, const std::string& name) {
    return Descriptor(::openat(parent, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
}

std::optional<mode_t> kindAt(int parent, const std::string& name) {
    struct stat standing {};
    if (::fstatat(parent, name.c_str(), &standing, AT_SYMLINK_NOFOLLOW) != 0) return std::nullopt;
    return standing.st_mode & S_IFMT;
}

void removeAt(int parent, const std::string& name);

void emptyFolder(int folder) {
    std::vector<std::string> names;
    const int listed = ::openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    DIR* listing = listed < 0 ? nullptr : ::fdopendir(listed);
    if (!listing) {
        if (listed >= 0) ::close(listed);
        return;
    }
    while (const dirent* entry = ::readdir(listing)) {
        const std::string_view name = entry->d_name;
        if (name != "." && name != "..") names.emplace_back(name);
    }
    ::closedir(listing);
    for (const std::string& name : names)
        removeAt(folder, name);
}

/// Removes `name` from `parent`, a folder with all that it holds. A link goes itself, never what it points at.
void removeAt(int parent, const std::string& name) {
    // Unlinking takes a file or a link as it stands, and refuses a folder.
    if (::unlinkat(parent, name.c_str(), 0) == 0 || errno != EISDIR) return;
    if (const Descriptor folder = openFolderAt(parent, name)) emptyFolder(folder.get());
    ::unlinkat(parent, name.c_str(), AT_REMOVEDIR);
}

/// Walks down from a folder through no link. It keeps the folders of the last walk open, since a pack's entries lie
/// in few folders, and mostly one after another in each.
class FolderWalk {
public:
    explicit FolderWalk(int root) : root_(root) {}

    /// The folder `folders` below the root; -1 where a link, a file or nothing stands on the way. With `made`, the
    /// missing folders are made, and noted there as they are.
    int reach(std::span<const std::string> folders, std::vector<std::vector<std::string>>* made = nullptr) {
        std::size_t shared = 0;
        while (shared < open_.size() && shared < folders.size() && open_[shared].name == folders[shared])
            ++shared;
        open_.erase(open_.begin() + static_cast<std::ptrdiff_t>(shared), open_.end());
        for (std::size_t depth = shared; depth < folders.size(); ++depth) {
            const int parent = depth == 0 ? root_ : open_.back().folder.get();
            const std::string& name = folders[depth];
            Descriptor folder = openFolderAt(parent, name);
            if (!folder && errno == ENOENT && made && ::mkdirat(parent, name.c_str(), 0777) == 0) {
                made->emplace_back(folders.begin(), folders.begin() + static_cast<std::ptrdiff_t>(depth) + 1);
                folder = openFolderAt(parent, name);
            }
            if (!folder) return -1;
            open_.push_back({name, std::move(folder)});
        }
        return open_.empty() || folders.empty() ? root_ : open_.back().folder.get();
    }

private:
    struct Step {
        std::string name;
        Descriptor folder;
    };

    int root_;
    std::vector<Step> open_;
};

struct Entry {
    zip_uint64_t index = 0;
    /// Relative to the destination, in the generic form.
    std::string relative;
    /// The folders that it lies in, from the top, and the entry itself when it is a folder.
    std::vector<std::string> folders;
    /// A file's name in the last of its folders.
    std::string name;
    std::uint64_t size = 0;
    bool isFolder = false;
};

/// Where an entry is written until the whole archive has been: by its number, since two entries may share a name and
/// none may reach the unpacker's own files by its name.
std::string stagedName(zip_uint64_t index) {
    return std::to_string(index);
}

/// Where the file that an entry replaces waits until the whole archive stands, to be put back if it fails.
std::string keptName(zip_uint64_t index) {
    return std::to_string(index) + ".kept";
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

/// The steps of `relative`, in the generic form, with "/" between them.
std::vector<std::string> stepsOf(std::string_view relative) {
    std::vector<std::string> steps = explode("/", relative);
    std::erase_if(steps, [](const std::string& step) { return step.empty() || step == "."; });
    return steps;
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
/// all of them would take more than the limit on the disk. What they would take is added to `diskBytes`.
std::optional<std::vector<Entry>> listEntries(zip_t* archive, const fs::path& destination, const fs::path& work,
                                              const zip::Limits& limits, std::uint64_t& diskBytes) {
    std::uint64_t room = limits.mostBytes;
    const zip_int64_t count = zip_get_num_entries(archive, 0);
    if (count < 0 || std::cmp_greater(count, limits.mostEntries)) return std::nullopt;
    const auto take = [&room, &diskBytes](std::uint64_t bytes) {
        if (bytes > room) return false;
        room -= bytes;
        diskBytes += bytes;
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
        Entry entry{.index = index, .size = status.size, .isFolder = name.ends_with('/')};
        entry.relative = target->lexically_relative(destination).generic_string();
        if (limits.forbidden && limits.forbidden(entry.relative)) return std::nullopt;
        entry.folders = stepsOf(entry.relative);
        if (!entry.isFolder) {
            // A file needs a name of its own, which "." is not.
            if (entry.folders.empty()) return std::nullopt;
            entry.name = entry.folders.back();
            entry.folders.pop_back();
        }
        if (entry.folders.size() > limits.mostDepth || !take(folders.add(entry.folders) * diskBlock) ||
            (!entry.isFolder && !take(diskBytesOf(status.size))))
            return std::nullopt;
        entries.push_back(std::move(entry));
    }
    return entries;
}

/// No more than the entry's size is written: an entry that grows past it fails.
bool copyEntry(zip_t* archive, const Entry& entry, int output, Writes& writes) {
    const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> input(zip_fopen_index(archive, entry.index, 0),
                                                                   zip_fclose);
    if (!input) return false;
    std::array<char, 65536> chunk;
    std::uint64_t left = entry.size;
    while (const zip_int64_t count = zip_fread(input.get(), chunk.data(), chunk.size())) {
        if (count < 0 || std::cmp_greater(count, left) ||
            !writes.all(output, {chunk.data(), static_cast<std::size_t>(count)}))
            return false;
        left -= count;
    }
    return left == 0;
}

bool stage(zip_t* archive, const Entry& entry, int work, Writes& writes) {
    if (entry.isFolder) return true;
    const Descriptor output(
        ::openat(work, stagedName(entry.index).c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666));
    return writes.noted(static_cast<bool>(output)) && copyEntry(archive, entry, output.get(), writes);
}

/// How an unpack ends; one that a kill stopped never reports.
enum class Outcome { Failed, NoRoom, Unpacked, Killed };

/// Moves the staged entries to their places, noting each change, so that an archive that fails part of the way, as
/// when an entry meets a file where it needs a folder, puts back all that it changed. Nothing goes through a link: a
/// link where a folder of the archive would stand fails it, and one where a file would stand is replaced as it
/// stands, as a file is, never what it points at. A file that an entry replaces is noted in the
/// unpacker's own folder before it is set aside there, so that the next start can put it back after a kill.
class Placing {
public:
    Placing(int destination, std::string_view destinationName, int work, std::optional<std::size_t> killedAfter,
            Writes& writes)
        : destination_(destination), destinationName_(destinationName), work_(work), walk_(destination),
          killedAfter_(killedAfter), writes_(writes) {}

    [[nodiscard]] bool killed() const { return killed_; }

    bool place(const Entry& entry) {
        const int folder = walk_.reach(entry.folders, &madeFolders_);
        // A folder that could not be made says why.
        if (folder < 0) return writes_.noted(false);
        if (entry.isFolder) return true;
        const auto standing = kindAt(folder, entry.name);
        if ((!standing && errno != ENOENT) || standing == S_IFDIR) return false;
        Placed& placed = placed_.emplace_back(Placed{.folders = entry.folders, .name = entry.name});
        // A file that an earlier entry of the same name placed is the archive's own, and simply gives way.
        if (standing && placedFiles_.insert(entry.relative).second) {
            if (!noteSetAside(entry) ||
                !writes_.noted(::renameat(folder, entry.name.c_str(), work_, keptName(entry.index).c_str()) == 0)) {
                placed_.pop_back();
                return false;
            }
            placed.kept = keptName(entry.index);
            if (killedAfter_ && ++setAside_ >= *killedAfter_) {
                killed_ = true;
                return false;
            }
        }
        placedFiles_.insert(entry.relative);
        placed.arrived =
            writes_.noted(::renameat(work_, stagedName(entry.index).c_str(), folder, entry.name.c_str()) == 0);
        return placed.arrived;
    }

    /// Latest first, so that where two entries share a name the later goes before the earlier puts back what it
    /// replaced.
    void undo() {
        FolderWalk walk(destination_);
        for (auto placed = placed_.rbegin(); placed != placed_.rend(); ++placed) {
            const int folder = walk.reach(placed->folders);
            if (folder < 0) continue;
            if (placed->kept)
                ::renameat(work_, placed->kept->c_str(), folder, placed->name.c_str());
            else if (placed->arrived)
                ::unlinkat(folder, placed->name.c_str(), 0);
        }
        for (auto made = madeFolders_.rbegin(); made != madeFolders_.rend(); ++made) {
            const int parent = walk.reach(std::span(*made).first(made->size() - 1));
            if (parent >= 0) ::unlinkat(parent, made->back().c_str(), AT_REMOVEDIR);
        }
    }

private:
    /// The note holds the destination's name and then the number and the path of each file set aside, each ended by
    /// a zero byte, which no name in an archive holds.
    bool noteSetAside(const Entry& entry) {
        if (!note_) {
            note_ = Descriptor(
                ::openat(work_, setAsideNote, O_WRONLY | O_CREAT | O_EXCL | O_APPEND | O_NOFOLLOW | O_CLOEXEC, 0666));
            if (!writes_.noted(static_cast<bool>(note_)) ||
                !writes_.all(note_.get(), {destinationName_.data(), destinationName_.size() + 1}))
                return false;
        }
        const std::string line = std::to_string(entry.index) + '\0' + entry.relative + '\0';
        return writes_.all(note_.get(), line);
    }

    struct Placed {
        std::vector<std::string> folders;
        std::string name;
        std::optional<std::string> kept;
        bool arrived = false;
    };

    int destination_;
    std::string destinationName_;
    int work_;
    Descriptor note_;
    FolderWalk walk_;
    std::vector<std::vector<std::string>> madeFolders_;
    std::set<std::string, std::less<>> placedFiles_;
    std::vector<Placed> placed_;
    std::optional<std::size_t> killedAfter_;
    std::size_t setAside_ = 0;
    bool killed_ = false;
    Writes& writes_;
};

/// Puts each file that the note says was set aside back where it stood, latest first, making the folders that it
/// lay in where they have gone and going through no link.
void putBackSetAside(int work, const Destinations& places) {
    const Descriptor input(::openat(work, setAsideNote, O_RDONLY | O_NOFOLLOW | O_CLOEXEC));
    if (!input) return;
    std::string note;
    std::array<char, 65536> chunk;
    for (ssize_t count = 0; (count = ::read(input.get(), chunk.data(), chunk.size())) > 0;)
        note.append(chunk.data(), static_cast<std::size_t>(count));
    std::vector<std::string> fields = explode(std::string(1, '\0'), note);
    // The last field is what follows the last zero: nothing, or a line that a kill cut short, as is a number
    // without its path.
    if (!fields.empty()) fields.pop_back();
    if (fields.size() % 2 == 0 && !fields.empty()) fields.pop_back();
    if (fields.empty()) return;
    const auto place = places.find(fields.front());
    if (place == places.end()) return;
    const Descriptor destination = openFolder(place->second);
    if (!destination) return;
    FolderWalk walk(destination.get());
    for (std::size_t field = fields.size() - 1; field >= 2; field -= 2) {
        const std::string kept = fields[field - 1] + ".kept";
        std::vector<std::string> folders = stepsOf(fields[field]);
        const bool sound = !folders.empty() && std::ranges::find(folders, "..") == folders.end() &&
                           !fields[field].starts_with('/') && kindAt(work, kept).value_or(S_IFDIR) != S_IFDIR;
        if (!sound) continue;
        const std::string name = folders.back();
        folders.pop_back();
        std::vector<std::vector<std::string>> made;
        const int folder = walk.reach(folders, &made);
        if (folder >= 0) ::renameat(work, kept.c_str(), folder, name.c_str());
    }
}

/// Puts back what an unpack killed part of the way set aside, then removes the unpacker's own folder with the rest.
void clearWork(int temporary, const Destinations& places) {
    if (const Descriptor work = openFolderAt(temporary, std::string(workFolder))) putBackSetAside(work.get(), places);
    removeAt(temporary, std::string(workFolder));
}

/// The temporary folder, reached from the folder that holds it through no link, and made when missing.
Descriptor openTemporary(const fs::path& temporary) {
    const Descriptor holder = openFolder(temporary.parent_path());
    if (!holder) return {};
    const std::string name = temporary.filename();
    Descriptor folder = openFolderAt(holder.get(), name);
    if (!folder && errno == ENOENT && ::mkdirat(holder.get(), name.c_str(), 0777) == 0)
        folder = openFolderAt(holder.get(), name);
    return folder;
}

bool stageAll(zip_t* archive, std::span<const Entry> entries, int work, const std::atomic<bool>& abandoned,
              Writes& writes) {
    return std::ranges::all_of(entries,
                               [&](const Entry& entry) { return !abandoned && stage(archive, entry, work, writes); });
}

Outcome placeAll(std::span<const Entry> entries, int destination, std::string_view destinationName, int work,
                 std::optional<std::size_t> killedAfter, const std::atomic<bool>& abandoned, Writes& writes) {
    Placing placing(destination, destinationName, work, killedAfter, writes);
    for (const Entry& entry : entries)
        if (abandoned || !placing.place(entry)) {
            if (placing.killed()) return Outcome::Killed;
            placing.undo();
            return Outcome::Failed;
        }
    return Outcome::Unpacked;
}

struct Unpack {
    fs::path archive;
    Folder destinationFolder = Folder::Documents;
    fs::path destination;
    fs::path temporary;
    Destinations places;
    zip::Limits limits;
    /// What the destination's disk has free, as the job begins.
    std::uint64_t freeBytes = 0;
    std::optional<std::size_t> killedAfter;
    std::shared_ptr<files::FillingDisk> disk;
};

/// Every entry is written into the unpacker's own folder before any takes its place, so that an archive that fails
/// part of the way, its entries damaged, past their sizes or past the free space, leaves the files that it was to
/// replace as they are.
Outcome unpack(const Unpack& job, const std::atomic<bool>& abandoned) {
    const std::unique_ptr<zip_t, decltype(&zip_discard)> archive(zip_open(job.archive.c_str(), ZIP_RDONLY, nullptr),
                                                                 zip_discard);
    std::uint64_t diskBytes = 0;
    const auto entries =
        archive ? listEntries(archive.get(), job.destination, job.temporary / workFolder, job.limits, diskBytes)
                : std::nullopt;
    if (!entries) return Outcome::Failed;
    if (diskBytes > job.freeBytes) return Outcome::NoRoom;
    Writes writes(job.disk);
    const auto failed = [&writes] { return writes.lackedRoom() ? Outcome::NoRoom : Outcome::Failed; };
    const Descriptor temporary = openTemporary(job.temporary);
    if (!writes.noted(static_cast<bool>(temporary))) return failed();
    clearWork(temporary.get(), job.places);
    const std::string workName(workFolder);
    if (!writes.noted(::mkdirat(temporary.get(), workName.c_str(), 0777) == 0)) return failed();
    const Descriptor work = openFolderAt(temporary.get(), workName);
    std::error_code error;
    fs::create_directories(job.destination, error);
    const Descriptor destination = openFolder(job.destination);
    if (!destination) writes.note(error.value());
    Outcome outcome = work && destination && stageAll(archive.get(), *entries, work.get(), abandoned, writes)
                          ? placeAll(*entries, destination.get(), nameOf(job.destinationFolder), work.get(),
                                     job.killedAfter, abandoned, writes)
                          : Outcome::Failed;
    if (outcome == Outcome::Failed) outcome = failed();
    if (outcome != Outcome::Killed) removeAt(temporary.get(), workName);
    return outcome;
}

struct Job {
    std::optional<fs::path> archive;
    Folder destination = Folder::Documents;
    std::function<void(Result)> onEnd;
    zip::Limits limits;
};

Result resultOf(Outcome outcome) {
    switch (outcome) {
    case Outcome::Unpacked: return Result::Unpacked;
    case Outcome::NoRoom: return Result::NoRoom;
    case Outcome::Failed:
    case Outcome::Killed: break;
    }
    return Result::Failed;
}

/// Runs one job at a time, since packs may hold the same file.
class Extractor {
public:
    Extractor() {
        Runtime::current().addService([this] { poll(); });
    }
    ~Extractor() { abandoned_ = true; }

    void add(Job job) {
        if (!killed_) jobs_.push_back(std::move(job));
    }

    std::optional<std::size_t> killedAfter;

private:
    void poll() {
        for (std::size_t left = jobs_.size(); left > 0; --left) {
            if (!result_.valid()) begin(jobs_.front());
            if (result_.wait_for(std::chrono::seconds(0)) == std::future_status::timeout) return;
            const Outcome outcome = result_.get();
            if (outcome == Outcome::Killed) {
                killed_ = true;
                jobs_.clear();
                return;
            }
            const Job job = std::move(jobs_.front());
            jobs_.pop_front();
            job.onEnd(resultOf(outcome));
        }
    }

    /// The free space is read as the job begins, after those before it have written theirs.
    void begin(const Job& job) {
        const auto destination =
            job.destination == Folder::Resources ? std::nullopt : files::pathOf("", job.destination);
        const auto temporary = files::pathOf("", Folder::Temporary);
        const std::uint64_t freeBytes =
            files::freeBytes(job.destination).value_or(std::numeric_limits<std::uintmax_t>::max());
        const auto policy = Runtime::current().options().virtualTime ? std::launch::deferred : std::launch::async;
        if (!job.archive || !destination || !temporary) {
            result_ = std::async(std::launch::deferred, [] { return Outcome::Failed; });
            return;
        }
        result_ = std::async(
            policy, [this, unpacking = Unpack{*job.archive, job.destination, *destination, *temporary, destinations(),
                                              job.limits, freeBytes, std::exchange(killedAfter, std::nullopt),
                                              files::fillingDisk()}] { return unpack(unpacking, abandoned_); });
    }

    std::deque<Job> jobs_;
    std::atomic<bool> abandoned_ = false;
    bool killed_ = false;
    std::future<Outcome> result_;
};

} // namespace

void extract(Owner owner, std::string_view archive, Folder folder, Folder destination,
             std::function<void(Result)> onEnd, Limits limits) {
    perRun<Extractor>().add(
        {files::pathOf(archive, folder), destination, owner.bind(std::move(onEnd)), std::move(limits)});
}

void pretendKilledAfterSettingAside(std::size_t files) {
    perRun<Extractor>().killedAfter = files;
}

void clearUnfinished() {
    const auto temporary = files::pathOf("", Folder::Temporary);
    if (!temporary) return;
    const Descriptor holder = openFolder(temporary->parent_path());
    if (!holder) return;
    const std::string name = temporary->filename();
    if (const Descriptor folder = openFolderAt(holder.get(), name)) {
        clearWork(folder.get(), destinations());
        return;
    }
    // A link in the temporary folder's place is none of the game's: it goes, and what it points at stays.
    if (kindAt(holder.get(), name) == S_IFLNK) ::unlinkat(holder.get(), name.c_str(), 0);
}

} // namespace torva::zip
