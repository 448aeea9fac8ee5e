#pragma once

#include "platform/files.hpp"
#include "platform/owner.hpp"

namespace torva::zip {

struct Limits {
    /// Names, relative to the destination, that no entry may take. Called away from the event thread.
    std::function<bool(std::string_view name)> forbidden;
    /// What all the entries together may take on the disk, each file in whole blocks of 4 KiB and each folder, named
    /// or lying above an entry, as one block. Far above any honest archive, and below what would fill a phone.
    std::uint64_t mostBytes = 2ULL << 30U;
    /// Entries, files and folders alike. The game's largest pack holds 1,256 and all of them together 5,131; more
    /// than all of them at once would be no honest pack.
    std::uint64_t mostEntries = 10'000;
    /// Folders above an entry, or a folder entry's own depth. The game's deepest files lie five folders down.
    std::uint64_t mostDepth = 16;
};

/// The unpacker's own folder, in the temporary one: what it writes stands there until the whole archive has been.
inline constexpr std::string_view workFolder = "unpacking";

/// How an unpack ended. One that lacked room on the disk, before it wrote or as it did, is told apart from an
/// archive that failed.
enum class Result { Unpacked, Failed, NoRoom };

/// Unpacks an archive into `destination`, keeping the paths inside it, away from the event thread. An archive with
/// an entry that is a link, that would leave the folder or whose name is forbidden, with more entries or deeper
/// folders than the limits, or whose entries would take more than the limit, fails before anything is written, and
/// one whose entries would take more than the destination has free lacks room before it. One that fails later, as
/// when an entry is damaged, grows past the size it gave, meets a file where it needs a folder or fills the disk,
/// leaves no file and no folder of its own, and what it would have replaced as it was. Nothing is placed through a
/// link: one where a folder of the archive would stand fails it so, and one where a file would stand is replaced as
/// a file is, never what it points at.
/// On the virtual clock the work is done by the next frame.
void extract(Owner owner, std::string_view archive, Folder folder, Folder destination,
             std::function<void(Result result)> onEnd, Limits limits = {});

/// Puts back what an unpack that the system killed part of the way had set aside of the files that it replaced, and
/// removes the rest of what it left in the unpacker's own folder. The game calls it as it starts, before anything is
/// unpacked. It goes through no link: a link in the place of the temporary folder or of the unpacker's own goes
/// itself, and what it points at stays.
void clearUnfinished();

/// A kill, for tests: the next unpack stops as the system would stop the game, once it has set aside this many of the
/// files that its entries replace. It puts nothing back, clears nothing and reports neither that nor any later unpack.
void pretendKilledAfterSettingAside(std::size_t files);

} // namespace torva::zip
