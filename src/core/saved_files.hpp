#pragma once

#include "base/record.hpp"
#include "platform/files.hpp"

/// The client's small text files: volumes, identifiers, sort choices, flags.
namespace torva {

/// Replaces the file in one step. One that cannot be written is skipped, which only the result tells.
bool dataSaveSys(std::string_view name, std::string_view text, Folder folder = Folder::Documents);
/// The text, with CR LF as LF. A file that was never saved gives nothing and is created empty, so callers treat nothing
/// and "" alike.
[[nodiscard]] std::optional<std::string> dataLoadSys(std::string_view name, Folder folder = Folder::Documents);

/// `dataLoadSys`, with "" for no value.
[[nodiscard]] std::string loadSavedText(std::string_view name, Folder folder = Folder::Documents);
/// A file that holds JSON; absent when it is missing or holds anything else.
[[nodiscard]] Record loadSavedRecord(std::string_view name, Folder folder = Folder::Documents);
bool saveRecord(std::string_view name, const Record& record, Folder folder = Folder::Documents);

/// The name of a file that each server has its own of: `perServer("uid")` is "uid_1".
[[nodiscard]] std::string perServer(std::string_view name);
/// The per-server file of the account number of the generation that shows, "uid_1" or "earlier_uid_1": each
/// generation keeps its own, so that neither title shows, nor a start-over forgets, the other's number.
[[nodiscard]] std::string accountNumberFile();
/// The older form of such a name, with the server in front.
[[nodiscard]] std::string serverPrefixed(std::string_view name);

/// Whether a name in the documents folder is, or could be, one of the files that the client keeps there, which no
/// download may write: "uuid_1", "loadfilesCheck9", the earlier local database "localdb.sqlite" and its journal. They
/// are known by a list of their names, whatever their form; one saved anew belongs on it.
[[nodiscard]] bool isSavedFileName(std::string_view name);

/// The volume in "bgmVol" or "seVol"; 1 when none is saved.
[[nodiscard]] double loadSavedVolume(std::string_view name);

} // namespace torva
