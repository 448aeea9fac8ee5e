/*
 * Walks the temporary folder and turns each downloadable file into a row of one SQL insert.
 * pathPrint collects the files recursively, rowOf formats each with the group that its name
 * implies, and writeFileListing joins the rows and saves the statement.
 */
#include "scenes/title/file_listing.hpp"

#include "base/strings.hpp"
#include "core/saved_files.hpp"

#include <algorithm>
#include <fmt/format.h>

namespace torva::title {
namespace {

bool isDownloadable(std::string_view name) {
    constexpr std::array kinds{"jpg", "png", "wav", "zip"};
    // The search starts at index 1, so `a.png` matches but a bare `png` does not. The kind may
    // stand anywhere after that, not just at the end.
    return std::ranges::any_of(kinds, [name](const char* kind) { return name.find(kind, 1) != name.npos; }) ||
           contains(name, "Masters") || contains(name, "built");
}

int groupOf(std::string_view name) {
    // Tested first, so `first_tuto_1.png` falls in group 1 and not in 9.
    if (contains(name, "first_")) return 1;
    return contains(name, "tuto_") ? 9 : 2;
}

/// A backslash too, which could otherwise undo the doubling of a quote.
std::string sqlText(std::string_view text) {
    return "'" + replaceAll(replaceAll(text, "\\", "\\\\"), "'", "''") + "'";
}

std::string rowOf(const ListedFile& file) {
    return fmt::format("\n (NULL, {}, {}, '1', '{}', '{}', UNIX_TIMESTAMP( ) )", sqlText(file.directory),
                       sqlText(file.name), groupOf(file.name), file.size);
}

} // namespace

std::vector<ListedFile> pathPrint(Folder folder, const std::string& prefix) {
    std::vector<ListedFile> found;
    for (const std::string& name : files::list(prefix, folder)) {
        const std::string path = prefix.empty() ? name : prefix + "/" + name;
        if (isDownloadable(name)) {
            // A zip at the top gets an empty directory, while `a.png` there gets `/` and one
            // inside `img` gets `img/`.
            const bool topLevelPack = prefix.empty() && contains(name, "zip");
            found.push_back({topLevelPack ? "" : prefix + "/", name, files::sizeOf(path, folder).value_or(0)});
        } else if (files::isFolder(path, folder)) {
            std::ranges::move(pathPrint(folder, path), std::back_inserter(found));
        }
    }
    return found;
}

void writeFileListing() {
    std::vector<std::string> rows;
    std::ranges::transform(pathPrint(Folder::Temporary), std::back_inserter(rows), rowOf);
    // For a row whose key exists, size and modified are updated; its flag and type stay.
    dataSaveSys("makeSQL",
                "INSERT INTO `loadfiles` (`id`, `directory`, `name`, `flag`, `type`, `size`, `modified`) VALUES" +
                    join(rows, " ,") +
                    "\n ON DUPLICATE KEY UPDATE `modified` = VALUES(`modified`), `size` = VALUES(`size`);");
}

} // namespace torva::title
