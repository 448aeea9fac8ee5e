#include "tools/driver/quick_start.hpp"

#include "core/first_visit.hpp"
#include "core/game_state.hpp"
#include "core/saved_files.hpp"
#include "old/common/frame/frame.hpp"
#include "platform/clock.hpp"
#include "platform/device.hpp"

#include <fmt/format.h>
#include <fstream>

namespace torva::quick_start {
namespace {

namespace fs = std::filesystem;

/// Without the flush of `dataSaveSys`, which would be most of a test's start.
void leaveFile(std::string_view name, std::string_view content) {
    if (const auto path = files::pathOf(name, Folder::Documents)) std::ofstream(*path) << content;
}

void makeAccount(server::LocalServer& server, const GameOptions& options) {
    // The seeded run makes the same identifier each time: another player of the data folder is another device.
    std::string device = fmt::format("{}-{}", device::newUuid(), wallClock());
    if (!options.player.empty()) device += "-" + options.player;
    const int uid = server.makeAccount(
        {.tutorialState = options.tutorialState, .veteran = options.account == Account::Veteran, .device = device});
    leaveFile(perServer("uuid"), device);
    leaveFile(perServer("uid"), std::to_string(uid));
    if (options.earlier) {
        const int aid = server.makeAccount({.tutorialState = options.tutorialState,
                                            .veteran = options.account == Account::Veteran,
                                            .device = device,
                                            .earlier = true});
        // The earlier title keeps its account's number in a file of its own.
        leaveFile(perServer("earlier_uid"), std::to_string(aid));
    }

    Record seen = Record::map();
    for (const char* screen :
         {"arena", "craft_union", "dispatch", "gacha", "quest", "shop", "stage", "tower", "town", "union", "worldraid"})
        seen.set(screen, true);
    leaveFile(perServer("pageTutorialFlag"), options.firstVisits ? "{}" : seen.json());
}

void recordAsFetched(const Record& newFiles) {
    Record stampsByGroup = Record::map();
    for (const Record& file : newFiles.values())
        stampsByGroup.child(file["type"].text()).set(file["id"].text(), file["modified"]);
    for (const auto& [group, stamps] : stampsByGroup.entries()) {
        std::int64_t newest = 0;
        for (const Record& stamp : stamps.values())
            newest = std::max(newest, stamp.integer64());
        leaveFile("loadfilesCheck" + group, stamps.json());
        leaveFile("loadfilesTime" + group, std::to_string(newest));
    }
}

/// Mirrors a folder of the build's downloads: folders of the run's own, with a symbolic link for each file. What the
/// game writes there lands by renaming over the link and what it removes is the link, so the shared file, which runs in
/// parallel read too, never changes, and one that the art build replaces shows at once. A file that the run has
/// replaced stays its own; one that it has removed is linked again on a later start.
void mirror(const fs::path& shared, const fs::path& own) {
    std::error_code error;
    // Earlier runs linked the whole folder.
    if (fs::is_symlink(own, error)) fs::remove(own, error);
    fs::create_directories(own, error);
    for (fs::recursive_directory_iterator entry(shared, error), end; !error && entry != end; entry.increment(error)) {
        const fs::path target = own / entry->path().lexically_relative(shared);
        std::error_code linked;
        if (entry->is_directory(linked)) {
            fs::create_directory(target, linked);
            continue;
        }
        // Where a file is already, it stays.
        fs::create_symlink(entry->path(), target, linked);
    }
}

} // namespace

void adoptAccount(server::LocalServer& server, const GameOptions& options) {
    if (!files::exists(perServer("uid"), Folder::Documents)) makeAccount(server, options);
    setting().oudid = loadSavedText(perServer("uuid"));
    UID() = Record(loadSavedText(perServer("uid"))).integer64(-1);
    // The earlier login finds the device's earlier account, as the earlier title does; its number becomes `UID()`
    // once an earlier scene shows.
    if (options.earlier)
        old::adoptAccount(server.ask(-1, "reqcode@2000&os@1&oudid@" + setting().oudid)["uid"].integer64(-1));
    loadPageTutorialFlags();
}

void linkDownloads(server::LocalServer& server, const std::filesystem::path& documents) {
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(disk::assetsFolder() / "downloads", error))
        mirror(entry.path(), documents / entry.path().filename());
    // A later run goes on from what the earlier ones have really fetched.
    if (files::exists("loadfilesTime1", Folder::Documents)) return;
    recordAsFetched(server.ask(static_cast<int>(*UID()), "reqcode@101&conditions@1=0,2=0,9=0,")["newFiles"]);
}

} // namespace torva::quick_start
