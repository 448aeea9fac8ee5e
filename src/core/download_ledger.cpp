#include "core/download_ledger.hpp"

#include "base/numbers.hpp"
#include "base/strings.hpp"
#include "core/saved_files.hpp"

namespace torva {
namespace {

/// Maps a pack's file name to its group and id, since a pack may be installed by a later run than the one that listed
/// it.
constexpr std::string_view packsFile = "loadfilesPacks";

std::string timeFile(int group) {
    return fmt::format("loadfilesTime{}", group);
}
std::string checkFile(int group) {
    return fmt::format("loadfilesCheck{}", group);
}

} // namespace

ResourceFile ResourceFile::from(const Record& entry) {
    return {.path = entry["directory"].text() + replaceAll(entry["name"].text(), "\\", "/"),
            .id = formatNumber(entry["id"].number()),
            .modified = entry["modified"].number(),
            .group = entry["type"].integer(),
            .size = std::max(0.0, entry["size"].number())};
}

bool isPack(std::string_view fileName) {
    return contains(fileName, ".zip");
}

DownloadLedger::DownloadLedger() {
    for (const int group : allGroups) {
        const auto savedStamp = dataLoadSys(timeFile(group));
        if (!savedStamp) dataSaveSys(timeFile(group), "0");
        const Record fetched = loadSavedRecord(checkFile(group));
        groups_[group] = {parseNumber(savedStamp.value_or("")).value_or(0), fetched.isMap() ? fetched : Record::map()};
    }
}

double DownloadLedger::stamp(int group) const {
    const auto found = groups_.find(group);
    return found == groups_.end() ? 0 : found->second.stamp;
}

bool DownloadLedger::needsFetch(const ResourceFile& file) const {
    const auto found = groups_.find(file.group);
    if (found == groups_.end()) return true;
    const auto held = found->second.fetched[file.id].asNumber();
    return !held || *held < file.modified;
}

void DownloadLedger::markFetched(const ResourceFile& file) {
    if (isPack(file.path)) {
        Record packs = loadSavedRecord(packsFile);
        packs.set(file.path, Record::map({{"type", file.group}, {"id", file.id}}));
        saveRecord(packsFile, packs);
    }
    Record& fetched = groups_[file.group].fetched;
    fetched.set(file.id, file.modified);
    saveRecord(checkFile(file.group), fetched);
}

void DownloadLedger::markComplete(const std::vector<ResourceFile>& listed) {
    for (const ResourceFile& file : listed)
        groups_[file.group].stamp = std::max(stamp(file.group), file.modified);
    for (const int group : allGroups)
        save(group);
}

void DownloadLedger::forgetPack(std::string_view path) {
    const Record pack = loadSavedRecord(packsFile)[path];
    if (pack.absent()) return;
    const int group = pack["type"].integer();
    // The whole group is listed again; its other files are still recorded, so only the pack is fetched.
    groups_[group].stamp = 0;
    groups_[group].fetched.erase(pack["id"].text());
    save(group);
}

void DownloadLedger::reset() {
    for (const int group : allGroups) {
        dataSaveSys(checkFile(group), "");
        dataSaveSys(timeFile(group), "0");
    }
}

void DownloadLedger::save(int group) {
    saveRecord(checkFile(group), groups_[group].fetched);
    dataSaveSys(timeFile(group), formatNumber(stamp(group)));
}

} // namespace torva
