#include "tools/art/build.hpp"

#include "base/disk.hpp"
#include "base/strings.hpp"
#include "tools/art/hash.hpp"
#include "tools/art/packs.hpp"
#include "tools/art/styles.hpp"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <fmt/format.h>
#include <fstream>
#include <functional>
#include <sys/file.h>
#include <system_error>
#include <thread>
#include <unistd.h>

namespace torva::art {
namespace {

namespace fs = std::filesystem;

/// One line for each output that was up to date when the last run ended.
constexpr std::string_view stampsFile = "stamps";
/// Held while a build runs.
constexpr std::string_view lockFile = "lock";

struct Output {
    /// Under the assets folder.
    std::string path;
    std::uint64_t stamp = 0;
    /// Returns what went wrong, or an empty text.
    std::function<std::string(const fs::path&)> write;
    bool current = false;
    std::string failure;

    std::string stampLine() const { return fmt::format("{:016x} {}", stamp, path); }
};

/// Replaces the file in one step, as a running game may be reading it. It is not flushed: it can be made again.
std::string writeFile(const fs::path& file, const std::optional<std::string>& content) {
    if (!content) return "nothing was made";
    const fs::path partial = file.string() + ".partial";
    errno = 0;
    if (!(std::ofstream(partial, std::ios::binary) << *content << std::flush))
        return errno == 0 ? "the write failed" : std::error_code(errno, std::generic_category()).message();
    std::error_code error;
    fs::rename(partial, file, error);
    return error ? error.message() : "";
}

void inParallel(const std::vector<Output*>& outputs, const std::function<void(Output&)>& work, unsigned threads) {
    std::atomic<std::size_t> next = 0;
    std::vector<std::jthread> workers(std::min<std::size_t>(outputs.size(), threads));
    for (auto& worker : workers) {
        worker = std::jthread([&] {
            for (auto index = next++; index < outputs.size(); index = next++)
                work(*outputs[index]);
        });
    }
}

class Builder {
public:
    Builder(fs::path assets, std::uint64_t version, Report& report)
        : assets_(std::move(assets)), version_(version), report_(report) {}

    int build(const Catalog& catalog) {
        for (const auto& [path, asset] : catalog.game)
            planGameFile(path, asset);
        for (const auto& [path, asset] : catalog.server)
            planFile("server/", path, asset);
        planPacks();
        // Removed first, so that no file is taken for current and then removed.
        removeUnlisted();
        markCurrentOutputs();

        const auto rewrittenPacks = stalePackNames();
        // Saved before as well as after, so that an interrupted run leaves no stamp on a file that it changed.
        saveStamps();
        const int files = writeStale(files_, std::max(1U, std::thread::hardware_concurrency()));
        if (!report_.errors.empty()) return files;
        // One at a time: libzip sets the process-wide umask while it makes an archive's temporary file, and a clean
        // build under load once failed to open a pack as "Read-only archive" when they were written side by side.
        const int packs = writeStale(packFiles_, 1);
        if (!writePackIndex(packs_, rewrittenPacks, assets_ / "packs"))
            report_.errors.push_back("cannot write the pack index");
        if (report_.errors.empty()) saveStamps();
        return files + packs;
    }

private:
    void planGameFile(const std::string& path, const Asset& asset) {
        const bool download = contains(path, "/document/") && !asset.recipe.style.empty();
        if (!download || asset.recipe.has("ship")) planFile("shipped/", path, asset);
        if (download) addToPack(packs_, path, asset.recipe, planFile("downloads/", path, asset));
    }

    std::uint64_t planFile(const std::string& folder, const std::string& path, const Asset& asset) {
        const auto stamp = asset.source.empty() ? hashOf(asset.recipe.describe(), version_) : stampOf(asset.source);
        files_.push_back({folder + path, stamp, [&path, &asset](const fs::path& file) {
                              return writeFile(file, asset.source.empty() ? render(path, asset.recipe)
                                                                          : disk::read(asset.source));
                          }});
        return stamp;
    }

    static std::uint64_t stampOf(const fs::path& source) {
        std::error_code error;
        return hashOf(fmt::format("{} {} {}", source.string(), fs::file_size(source, error),
                                  fs::last_write_time(source, error).time_since_epoch().count()));
    }

    void planPacks() {
        for (const auto& [name, pack] : packs_)
            packFiles_.push_back({"packs/" + name, pack.stamp,
                                  [this, &pack = pack](const fs::path& file) { return writePackAnew(pack, file); }});
    }

    /// A pack that fails is made once more from nothing, so that what its first try left cannot stand in the way;
    /// what fails twice is reported.
    std::string writePackAnew(const Pack& pack, const fs::path& file) const {
        if (auto failure = writePack(pack, assets_ / "downloads", file); failure.empty()) return failure;
        std::error_code error;
        if (!fs::is_directory(file, error)) fs::remove(file, error);
        return writePack(pack, assets_ / "downloads", file);
    }

    void markCurrentOutputs() {
        savedStamps_ = disk::read(assets_ / stampsFile).value_or("");
        const auto lines = explode("\n", savedStamps_);
        const std::set<std::string> stamps(lines.begin(), lines.end());
        std::error_code error;
        for (auto* outputs : {&files_, &packFiles_})
            for (Output& output : *outputs)
                output.current = stamps.contains(output.stampLine()) && fs::exists(assets_ / output.path, error);
    }

    void removeUnlisted() {
        std::set<fs::path> listed{(assets_ / "packs/index.json").lexically_normal()};
        for (const auto* outputs : {&files_, &packFiles_})
            for (const Output& output : *outputs)
                listed.insert((assets_ / output.path).lexically_normal());
        std::error_code error;
        for (const char* name : {"shipped", "downloads", "packs", "server"}) {
            fs::create_directories(assets_ / name, error);
            std::vector<fs::path> unlisted;
            for (const auto& entry : fs::recursive_directory_iterator(assets_ / name, error))
                if (!listed.contains(entry.path().lexically_normal())) unlisted.push_back(entry.path());
            // Deepest first, so that emptied folders go too; removing a folder that still holds files just fails.
            std::for_each(unlisted.rbegin(), unlisted.rend(), [&](const fs::path& path) { fs::remove(path, error); });
        }
    }

    std::set<std::string> stalePackNames() const {
        std::set<std::string> names;
        for (const Output& pack : packFiles_)
            if (!pack.current) names.insert(fs::path(pack.path).filename());
        return names;
    }

    int writeStale(std::vector<Output>& outputs, unsigned threads) {
        std::vector<Output*> stale;
        std::error_code error;
        for (Output& output : outputs) {
            if (output.current) continue;
            fs::create_directories((assets_ / output.path).parent_path(), error);
            stale.push_back(&output);
        }
        inParallel(
            stale,
            [this](Output& output) {
                output.failure = output.write(assets_ / output.path);
                output.current = output.failure.empty();
            },
            threads);
        for (const Output* output : stale)
            if (!output->current)
                report_.errors.push_back(
                    fmt::format("cannot write {}: {}", (assets_ / output->path).string(), output->failure));
        return static_cast<int>(stale.size());
    }

    void saveStamps() {
        std::string stamps;
        for (const auto* outputs : {&files_, &packFiles_})
            for (const Output& output : *outputs)
                if (output.current) stamps += output.stampLine() + "\n";
        if (stamps == savedStamps_) return;
        if (const auto failure = writeFile(assets_ / stampsFile, stamps); !failure.empty())
            report_.errors.push_back(fmt::format("cannot write in {}: {}", assets_.string(), failure));
        savedStamps_ = stamps;
    }

    fs::path assets_;
    std::uint64_t version_;
    Report& report_;
    std::vector<Output> files_;
    std::vector<Output> packFiles_;
    Packs packs_;
    std::string savedStamps_;
};

} // namespace

int buildAssets(const Catalog& catalog, const fs::path& assets, std::uint64_t generatorVersion, Report& report) {
    // Another build of the same folder would take this one's unfinished files for strays and remove them.
    std::error_code error;
    fs::create_directories(assets, error);
    const int lock = open((assets / lockFile).c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (lock < 0 || flock(lock, LOCK_EX) != 0) {
        report.errors.push_back(fmt::format("cannot lock {}: {}", assets.string(), std::strerror(errno)));
        if (lock >= 0) close(lock);
        return 0;
    }
    const int written = Builder(assets, generatorVersion, report).build(catalog);
    close(lock);
    return written;
}

} // namespace torva::art
