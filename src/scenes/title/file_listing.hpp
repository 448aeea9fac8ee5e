#pragma once

#include "platform/files.hpp"

/// A developer's way to publish downloads: what is put into the temporary folder becomes a statement that lists it in
/// the server's table.
namespace torva::title {

struct ListedFile {
    std::string directory;
    std::string name;
    std::uintmax_t size = 0;
};

/// The downloadable files beneath the subfolder `prefix`, in walking order.
[[nodiscard]] std::vector<ListedFile> pathPrint(Folder folder, const std::string& prefix = {});
/// Saves the statement as "makeSQL".
void writeFileListing();

} // namespace torva::title
