#include "core/download_ledger.hpp"

#include "base/numbers.hpp"
#include "base/strings.hpp"
#include "core/saved_files.hpp"

namespace torva {
namespace {

/// Maps a pack's file name to its group and id, since a pack may be installed by a later run than the one that listed
/// it.
constexpr std::string_view packsFile = "loadfilesPacks";
/// One change a line, as JSON: a file fetched, or a pack to be fetched again.
constexpr std::string_view journalFile = "loadfilesJournal";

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
    const Record packs = loadSavedRecord(packsFile);
    packs_ = packs.isMap() ? packs : Record::map();
    const std::string journal = loadSavedText(journalFile);
    if (journal.empty()) return;
    // A line that a crash has cut short reads as nothing; folding now keeps a later line from being added to it.
    for (const std::string& line : explode("\n", journal))
        apply(Record::parse(line));
    fold();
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
    note(Record::map({{"type", file.group},
                      {"id", file.id},
                      {"modified", file.modified},
                      {"pack", isPack(file.path) ? Record(file.path) : Record()}}));
}

void DownloadLedger::markComplete(const std::vector<ResourceFile>& listed) {
    for (const ResourceFile& file : listed)
        groups_[file.group].stamp = std::max(stamp(file.group), file.modified);
    fold();
}

void DownloadLedger::forgetPack(std::string_view path) {
    const Record pack = packs_[path];
    if (pack.absent()) return;
    // The whole group is listed again; its other files are still recorded, so only the pack is fetched.
    note(Record::map({{"type", pack["type"]}, {"id", pack["id"]}, {"forget", true}}));
    dataSaveSys(timeFile(pack["type"].integer()), "0");
}

void DownloadLedger::reset() {
    dataSaveSys(journalFile, "");
    for (const int group : allGroups) {
        dataSaveSys(checkFile(group), "");
        dataSaveSys(timeFile(group), "0");
    }
}

void DownloadLedger::apply(const Record& change) {
    if (!change.isMap()) return;
    GroupState& group = groups_[change["type"].integer()];
    const std::string id = change["id"].text();
    if (change["forget"].isSet()) {
        group.stamp = 0;
        group.fetched.erase(id);
        return;
    }
    group.fetched.set(id, change["modified"].number());
    if (const Record pack = change["pack"]; pack.isText())
        packs_.set(pack.text(), Record::map({{"type", change["type"].integer()}, {"id", id}}));
}

void DownloadLedger::note(const Record& change) {
    apply(change);
    if (!files::exists(journalFile, Folder::Documents)) dataSaveSys(journalFile, "");
    files::append(journalFile, Folder::Documents, change.json() + "\n");
}

void DownloadLedger::fold() {
    bool written = saveRecord(packsFile, packs_);
    for (const auto& [group, state] : groups_) {
        written = saveRecord(checkFile(group), state.fetched) && written;
        written = dataSaveSys(timeFile(group), formatNumber(state.stamp)) && written;
    }
    // On a full disk the journal keeps what the ledger's files could not take, and the next start folds it again.
    if (written) dataSaveSys(journalFile, "");
}

} // namespace torva
