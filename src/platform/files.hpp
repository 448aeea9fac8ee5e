#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace torva {

enum class Folder { Resources, Documents, Caches, Temporary };

/// The application's four folders. Names are relative to their folder; one that would leave it names nothing.
namespace files {

[[nodiscard]] std::optional<std::filesystem::path> pathOf(std::string_view name, Folder folder);
[[nodiscard]] bool exists(std::string_view name, Folder folder);
[[nodiscard]] bool isFolder(std::string_view name, Folder folder);
[[nodiscard]] std::optional<std::uintmax_t> sizeOf(std::string_view name, Folder folder);
[[nodiscard]] std::optional<std::string> read(std::string_view name, Folder folder);
/// The names in a folder, sorted; "" lists the top level.
[[nodiscard]] std::vector<std::string> list(std::string_view name, Folder folder);

/// Replaces the file in one step, so that a crash cannot leave half of it.
bool write(std::string_view name, Folder folder, std::string_view content);
/// Adds to the end of the file, which is made when missing; a crash may cut the addition short.
bool append(std::string_view name, Folder folder, std::string_view content);
bool makeFolders(std::string_view name, Folder folder);
/// Removes a file, or a folder with all it holds.
bool remove(std::string_view name, Folder folder);
/// Asks a phone to leave the file out of its cloud backup.
void excludeFromBackup(std::string_view name, Folder folder);
/// The bytes that the folder's disk has free; none when the system cannot tell.
[[nodiscard]] std::optional<std::uintmax_t> freeBytes(Folder folder);
/// A nearly full disk, for tests: `freeBytes` tells this from now on, or the disk's own again after none.
void pretendFreeBytes(std::optional<std::uintmax_t> bytes);

/// Notes a file that the game needed and did not find; the driver reports these.
void reportMissing(std::string_view name);
/// The files reported since the last call.
[[nodiscard]] std::vector<std::string> takeMissing();

} // namespace files
} // namespace torva
