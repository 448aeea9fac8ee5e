/*
 * Goes down the folders of a path one by one and asks of each whether it is itself a link.
 */
#include "platform/links.hpp"

namespace torva::files {

namespace fs = std::filesystem;

bool passesThroughLink(std::string_view name, Folder folder) {
    const auto root = pathOf("", folder);
    const auto path = pathOf(name, folder);
    if (!root || !path) return false;
    fs::path reached = *root;
    // The last step is left out: for "a/b/c.txt" only "a" and "a/b" are looked at.
    for (const fs::path& step : path->parent_path().lexically_relative(*root)) {
        if (step.empty() || step == ".") continue;
        reached /= step;
        std::error_code error;
        // Does not follow a link, as `status` would.
        const fs::file_status standing = fs::symlink_status(reached, error);
        if (fs::is_symlink(standing)) return true;
        // Below a folder that is not there yet, none is either.
        if (standing.type() == fs::file_type::not_found) return false;
    }
    return false;
}

} // namespace torva::files
