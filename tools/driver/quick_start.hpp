#pragma once

#include "tools/driver/harness.hpp"

/// Leaves the files and the state that the title and the downloader would have left.
namespace torva::quick_start {

/// Takes the account that the documents folder names, or else a ready one from the server.
void adoptAccount(server::LocalServer& server, const GameOptions& options);
/// Links the downloadable files into the documents folder, a symbolic link a file in folders of its own, and records
/// them as fetched.
void linkDownloads(server::LocalServer& server, const std::filesystem::path& documents);

} // namespace torva::quick_start
