/*
 * Resolves a prefix to numbered picture names and loads those that exist, from the resource or the
 * document folder. A prefix with preloaded frames is answered from memory, whatever the quality.
 * Reading ahead builds its names by the same rule as loading, so a caller should pass both the
 * same prefix and quality.
 */
#include "toolkit/frame_source.hpp"

#include "base/strings.hpp"
#include "toolkit/preload.hpp"

#include <fmt/format.h>

#include <algorithm>

namespace torva {
namespace {

constexpr std::pair<std::string_view, Point> offsets[] = {
    {"/live2d/001", {40, 45}},  {"/live2d/016", {100, 0}},   {"/live2d/005", {75, 0}},   {"/live2d/056", {50, 60}},
    {"/live2d/057", {-100, 0}}, {"/live2d/059", {-240, 80}}, {"/live2d/066", {100, 40}},
};

Folder otherThan(Folder folder) {
    return folder == Folder::Resources ? Folder::Documents : Folder::Resources;
}

Folder firstFolderOf(std::string_view file) {
    return contains(file, "image/document/") ? Folder::Documents : Folder::Resources;
}

int lastFrameOf(std::string_view prefix) {
    return contains(prefix, "/filedl/") ? 99 : 300;
}

} // namespace

// A quality below 1 counts as 1, since the loop would otherwise never advance. With last 10 and
// quality 4 the names end in 000, 004 and 008.
std::vector<std::string> numberedFrames(std::string_view prefix, int last, int quality) {
    std::vector<std::string> names;
    for (int number = 0; number <= last; number += std::max(quality, 1))
        names.push_back(fmt::format("{}{:03}.png", prefix, number));
    return names;
}

std::vector<Texture> loadFrames(std::string_view prefix, int quality) {
    const auto preloaded = PRELOAD_IMAGES().find(prefix);
    if (preloaded != PRELOAD_IMAGES().end() && !preloaded->second.empty()) return preloaded->second;
    return loadFrames(numberedFrames(prefix, lastFrameOf(prefix), quality));
}

ReadAhead readFramesSoon(std::string_view prefix, int quality) {
    const auto preloaded = PRELOAD_IMAGES().find(prefix);
    if (preloaded != PRELOAD_IMAGES().end() && !preloaded->second.empty()) return nullptr;
    // One listing of the folder, where trying each numbered name would look for hundreds of files.
    for (const Folder folder : {firstFolderOf(prefix), otherThan(firstFolderOf(prefix))}) {
        const std::vector<std::string> present = files::list(prefix, folder);
        std::vector<std::string> wanted;
        // The binary search relies on a sorted listing whose names lack the prefix.
        for (const std::string& file : numberedFrames(prefix, lastFrameOf(prefix), quality))
            if (std::ranges::binary_search(present, std::string_view(file).substr(prefix.size())))
                wanted.push_back(file);
        if (!wanted.empty()) return readSoon(wanted, folder);
    }
    return nullptr;
}

std::vector<Texture> loadFrames(const std::vector<std::string>& files) {
    if (files.empty()) return {};
    std::vector<Texture> frames;
    Folder folder = firstFolderOf(files.front());
    // Misses are counted over the whole list, not in a row. All 301 names at quality 1 stop at the
    // fifth miss, the 101 names at quality 3 at the second.
    int missesLeft = files.size() < 150 ? 2 : 5;
    for (const std::string& file : files) {
        Texture frame = loadTexture(file, folder);
        if (!frame) {
            // The switch persists, so later frames try the folder of the last hit first.
            folder = otherThan(folder);
            frame = loadTexture(file, folder);
        }
        if (frame)
            frames.push_back(std::move(frame));
        else if (--missesLeft == 0)
            break;
    }
    if (frames.empty()) files::reportMissing(files.front());
    return frames;
}

Point frameOffset(std::string_view prefix) {
    for (const auto& [folder, offset] : offsets)
        if (contains(prefix, folder)) return offset;
    return {};
}

} // namespace torva
