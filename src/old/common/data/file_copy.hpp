#pragma once

#include "platform/files.hpp"

#include <optional>

/// Two file functions of the earlier generation.
namespace torva::old {

/// Whether the file opens for reading in that folder.
[[nodiscard]] bool doesFileExist(std::string_view name, Folder folder);

enum class CopyResult {
    Failed = 0, ///< The destination could not be opened, or the read or the write failed.
    Kept = 1,   ///< The destination was there and may not be overwritten.
    Copied = 2,
};

/// Copies byte for byte. Nothing when the source is missing.
std::optional<CopyResult> copyFile(std::string_view source, Folder sourceFolder, std::string_view destination,
                                   Folder destinationFolder, bool overwrite);

} // namespace torva::old
