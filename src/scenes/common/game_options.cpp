/*
 * Keeps one changeable set of options per run, filled from the saved file when it is built;
 * changes reach the file only through `saveGameOptions`.
 */
#include "scenes/common/game_options.hpp"

#include "core/saved_files.hpp"
#include "platform/runtime.hpp"

namespace torva {
namespace {

constexpr std::string_view fileName = "game_options";

struct SavedOptions : DisplayOptions {
    SavedOptions() {
        const Record saved = loadSavedRecord(fileName);
        // A missing key keeps the default from `DisplayOptions`.
        fps = saved["fps"].integer(fps);
        battleEffect = saved["battleEffect"].text(battleEffect);
    }
};

} // namespace

DisplayOptions& gameOptions() {
    return perRun<SavedOptions>();
}

void saveGameOptions() {
    saveRecord(fileName, gameOptions().record());
}

} // namespace torva
