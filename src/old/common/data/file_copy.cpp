/*
 * Checks for and copies files named by a folder and a name. `copyFile` relies on `doesFileExist`
 * to settle the cases where nothing is to be written, then reads the whole source into memory and
 * writes it out in one call. Both log through `trace`, which prints only in the sandbox or on the
 * simulator.
 */
#include "old/common/data/file_copy.hpp"

#include "core/settings.hpp"
#include "platform/log.hpp"

#include <fstream>
#include <iterator>

namespace torva::old {
namespace {

void trace(std::string_view line) {
    if (setting().sandbox || isSimulator()) print(line);
}

} // namespace

bool doesFileExist(std::string_view name, Folder folder) {
    const auto path = files::pathOf(name, folder);
    // Opening is the test, so a file that is there but cannot be read counts as missing.
    const bool found = path && std::ifstream(*path, std::ios::binary).is_open();
    trace((found ? "File found: " : "File does not exist: ") + std::string(name));
    return found;
}

std::optional<CopyResult> copyFile(std::string_view source, Folder sourceFolder, std::string_view destination,
                                   Folder destinationFolder, bool overwrite) {
    if (!doesFileExist(source, sourceFolder)) return std::nullopt;
    if (!overwrite && doesFileExist(destination, destinationFolder)) return CopyResult::Kept;

    std::ifstream in(*files::pathOf(source, sourceFolder), std::ios::binary);
    const auto target = files::pathOf(destination, destinationFolder);
    std::ofstream out;
    if (target) out.open(*target, std::ios::binary | std::ios::trunc);
    if (!out.is_open()) {
        trace("writeFileName open error!");
        return CopyResult::Failed;
    }
    const std::string content{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (in.bad()) {
        trace("read error!");
        return CopyResult::Failed;
    }
    // The flush pushes buffered bytes out now, so that a late write error still gives `Failed`
    // instead of passing unseen when the stream closes.
    if (!out.write(content.data(), static_cast<std::streamsize>(content.size())) || !out.flush()) {
        trace("write error!");
        return CopyResult::Failed;
    }
    return CopyResult::Copied;
}

} // namespace torva::old
