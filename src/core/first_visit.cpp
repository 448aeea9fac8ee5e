/*
 * Keeps the flags of screens whose first-visit help has been shown, in memory for the run and in a
 * saved file per server.
 */
#include "core/first_visit.hpp"

#include "core/game_state.hpp"
#include "core/saved_files.hpp"
#include "platform/runtime.hpp"

namespace torva {
namespace {

struct FirstVisits {
    Record flags;
};

std::string flagFile() {
    return perServer("pageTutorialFlag");
}

} // namespace

Record& PAGE_TUTORIAL_FLAG() {
    return perRun<FirstVisits>().flags;
}

void loadPageTutorialFlags() {
    const Record saved = loadSavedRecord(flagFile());
    // With no saved map, an empty one takes its place, so that no screen counts as seen.
    PAGE_TUTORIAL_FLAG() = saved.isMap() ? saved : Record::map();
}

bool firstVisitHelpDue(std::string_view screen) {
    return !tutorialCheck() && !PAGE_TUTORIAL_FLAG()[screen].isSet();
}

void markFirstVisitHelpSeen(std::string_view screen) {
    PAGE_TUTORIAL_FLAG().set(screen, true);
    saveRecord(flagFile(), PAGE_TUTORIAL_FLAG());
}

} // namespace torva
