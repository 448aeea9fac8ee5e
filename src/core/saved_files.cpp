#include "core/saved_files.hpp"

#include "base/numbers.hpp"
#include "base/strings.hpp"
#include "core/scene_manager.hpp"
#include "core/settings.hpp"

#include <fmt/format.h>

#include <algorithm>

namespace torva {
namespace {

/// A file that the client keeps at the top of the documents folder, or with `family` the start of the names of a kind
/// of them ("uid_" for "uid_1", "msg_" for each message's flag).
struct SavedName {
    std::string_view name;
    bool family = false;
};

constexpr SavedName savedNames[] = {
    {"uuid"},
    {"uuid_", true},
    {"uid_", true},
    {"earlier_uid_", true},
    {"server_", true}, // The older form of the per-server names.
    {"connectServerNo"},
    {"animationMode_", true},
    {"pageTutorialFlag_", true},
    {"sort_data_", true},
    {"sortSetting"},
    {"batch_", true},
    {"msg_", true},
    {"loadfile", true}, // The download ledger's times, checks, packs and journal.
    {"idata"},
    {"paymentCheck", true},
    {"bgmVol"},
    {"seVol"},
    {"play_lang"},
    {"game_options"},
    {"mapAuto"},
    {"homeCharaPos"},
    {"infoCheck"},
    {"contentNotice"},
    {"battleSpeed"},
    {"battleAutoRepeat"},
    {"eventAdvCheck"},
    {"openingStory_", true},
    {"makeSQL"},
    // The earlier generation's local database, and the journal and others that SQLite keeps beside it.
    {"localdb.sqlite", true},
};

} // namespace

bool dataSaveSys(std::string_view name, std::string_view text, Folder folder) {
    if (!files::write(name, folder, text)) return false;
    files::excludeFromBackup(name, folder);
    return true;
}

std::optional<std::string> dataLoadSys(std::string_view name, Folder folder) {
    if (const auto text = files::read(name, folder)) return replaceAll(*text, "\r\n", "\n");
    // A file that is there but cannot be read just now keeps its content.
    if (folder != Folder::Resources && !files::exists(name, folder)) files::write(name, folder, "");
    return std::nullopt;
}

std::string loadSavedText(std::string_view name, Folder folder) {
    return dataLoadSys(name, folder).value_or("");
}

Record loadSavedRecord(std::string_view name, Folder folder) {
    return Record::parse(loadSavedText(name, folder));
}

bool saveRecord(std::string_view name, const Record& record, Folder folder) {
    return dataSaveSys(name, record.json(), folder);
}

std::string perServer(std::string_view name) {
    return fmt::format("{}_{}", name, SERVER_NO());
}

std::string accountNumberFile() {
    return perServer(gm().inEarlierGeneration() ? "earlier_uid" : "uid");
}

std::string serverPrefixed(std::string_view name) {
    return fmt::format("server_{}\\{}", SERVER_NO(), name);
}

bool isSavedFileName(std::string_view name) {
    const std::string path = std::filesystem::path(name).lexically_normal().generic_string();
    const std::string_view inner = std::string_view(path).substr(std::min(path.find_first_not_of('/'), path.size()));
    if (inner.empty() || inner.find('/') != std::string_view::npos) return false;
    return std::ranges::any_of(savedNames, [inner](const SavedName& saved) {
        return saved.family ? inner.starts_with(saved.name) : inner == saved.name;
    });
}

double loadSavedVolume(std::string_view name) {
    return parseNumber(loadSavedText(name)).value_or(1);
}

} // namespace torva
