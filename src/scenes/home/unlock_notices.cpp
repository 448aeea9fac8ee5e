/*
 * Shows one alert at a time: closing it calls showDue() again, which goes on from next_. The saved
 * record keeps a feature from being announced twice.
 */
#include "scenes/home/unlock_notices.hpp"

#include "core/game_state.hpp"
#include "core/saved_files.hpp"
#include "toolkit/announcement.hpp"

namespace torva::home {
namespace {

constexpr std::string_view shownFile = "contentNotice";

bool isUnlocked(std::string_view feature) {
    const std::optional<double> level = USER_DATA()[feature].asNumber();
    return level && USER_DATA()["level"].number() >= *level;
}

/// False when it was marked already.
bool markShown(std::string_view feature) {
    Record shown = loadSavedRecord(shownFile);
    if (shown[feature].present()) return false;
    shown.set(feature, 1);
    saveRecord(shownFile, shown);
    return true;
}

} // namespace

UnlockNotices::UnlockNotices() {
    (void)dataLoadSys(shownFile); // Creates the file.
}

void UnlockNotices::showDue() {
    while (next_ < notices_.size()) {
        // next_ moves on before the checks, so a notice whose feature is still locked is not
        // looked at again by this object.
        const Record& notice = notices_[next_++];
        const std::string feature = notice["name"].text();
        // The level is checked first, because markShown() saves the mark as it tests it.
        if (isUnlocked(feature) && markShown(feature))
            return showAlertNormal(lifetime_, notice["title"].text(), notice["text"].text(), [this] { showDue(); });
    }
}

} // namespace torva::home
