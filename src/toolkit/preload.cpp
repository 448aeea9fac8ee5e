/*
 * Keeps lists of animation textures by folder key, in a cache that belongs to the current run. A
 * request first claims a key for each subfolder, then fills it at once or from a timer; the
 * filling looks its key up again, so a release in between leaves it nothing to do. Document
 * folders are listed from the disk, while shipped ones rely on a fixed table and numbered names.
 */
#include "toolkit/preload.hpp"

#include "base/strings.hpp"
#include "platform/clock.hpp"
#include "platform/runtime.hpp"
#include "toolkit/frame_source.hpp"

#include <fmt/format.h>

namespace torva {
namespace {

// Gaps in the numbering are tolerated: ten missing files in a row are skipped and the eleventh
// ends the folder. A frame that loads starts the count again.
constexpr int missesInARow = 11;

struct Cache {
    PreloadedImages images;
};

/// The subfolders that each kind of shipped folder has; the resources cannot be listed on a phone.
constexpr std::pair<std::string_view, std::string_view> shippedSubfolders[] = {
    {"image/document/battleEffect/",
     "e_atk1_1 e_atk2_1 e_atk3_1 e_atk4_1 n_atk1_1 n_atk1_2 n_atk2_1 n_atk2_2 n_atk3_1 n_atk3_2 s_atk1_1 s_atk1_2 "
     "s_atk2_1 s_atk2_2 s_atk3_1 s_atk3_2 s_atk4_1 s_atk4_2 s_atk4_3 s_atk4_B s_atk5_1 s_atk5_2 s_atk6_1 s_atk6_2 "
     "t_atk1_1 t_atk1_2 t_atk1_3"},
    {"image/document/live2d/", "standby skill"},
    {"image/document/dragonbone/", "idle attack die skill hit"},
};

std::vector<std::string> subfoldersOf(std::string_view folder, Folder source) {
    if (source == Folder::Documents) return files::list(folder, source);
    for (const auto& [kind, names] : shippedSubfolders)
        if (contains(folder, kind)) return explode(" ", names);
    return {};
}

// For documents, a quality of 3 on ten listed files keeps the 3rd, 6th and 9th. The floor of 1
// keeps a quality of 0 from dividing by zero.
std::vector<std::string> frameFiles(const std::string& key, Folder source, int quality) {
    if (source == Folder::Resources) return numberedFrames(key, 300, quality);
    std::vector<std::string> kept;
    int count = 0;
    for (const std::string& name : files::list(key, source))
        if (++count % std::max(quality, 1) == 0) kept.push_back(key + name);
    return kept;
}

void fill(const std::string& key, Folder source, int quality) {
    const auto entry = PRELOAD_IMAGES().find(key);
    // Frames that are already there stay as they are, so a second pending fill of the same key
    // cannot append them twice.
    if (entry == PRELOAD_IMAGES().end() || !entry->second.empty()) return;
    int misses = 0;
    for (const std::string& file : frameFiles(key, source, quality)) {
        if (Texture frame = loadTexture(file, source)) {
            entry->second.push_back(std::move(frame));
            misses = 0;
        } else if (++misses == missesInARow) {
            return;
        }
    }
}

void load(std::string_view folder, const PreloadOptions& options) {
    const Folder source = files::isFolder(folder, Folder::Documents) ? Folder::Documents : Folder::Resources;
    int planned = 0;
    for (const std::string& name : options.subfolders.empty() ? subfoldersOf(folder, source) : options.subfolders) {
        const std::string key = fmt::format("{}{}/", folder, name);
        if (source == Folder::Documents && !files::isFolder(key, source)) continue;
        // The empty entry marks the key as taken, so a repeated request neither loads nor
        // schedules it again, even while the first is still waiting.
        if (!PRELOAD_IMAGES().try_emplace(key).second) continue;
        const auto fillKey = [key, source, quality = options.quality] { fill(key, source, quality); };
        if (options.defer)
            after(Owner::application(), 10 + 70 * planned++, fillKey);
        else
            fillKey();
    }
}

void release(std::string_view folder) {
    // Matches the text anywhere in the key. The entries must go first, because they still hold the
    // textures that the next call is to drop.
    std::erase_if(PRELOAD_IMAGES(), [folder](const auto& entry) { return contains(entry.first, folder); });
    dropUnusedTextures();
}

} // namespace

PreloadedImages& PRELOAD_IMAGES() {
    return perRun<Cache>().images;
}

void preloadTexture(Preload mode, std::string_view folder, const PreloadOptions& options) {
    if (Runtime::current().options().platform == Platform::IOS) return;
    if (mode == Preload::Del)
        release(folder);
    else
        load(folder, options);
}

} // namespace torva
