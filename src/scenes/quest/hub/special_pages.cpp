/*
 * Builds the tower page and the event page from a server reply. The two open functions send their
 * request and take the reply through `visit.onPage`; the page then sets up the menu or back
 * button, lays the frame and fills it with a view. An event's `event_type` picks both its help and
 * its view, which is a stage list, the tower view or the raid view.
 */
#include "scenes/common/global_menu/global_menu.hpp"
#include "scenes/common/windows/full_screen_window.hpp"
#include "scenes/quest/hub/hub_guidance.hpp"
#include "scenes/quest/hub/page_frame.hpp"
#include "scenes/quest/hub/pages.hpp"
#include "scenes/quest/hub/raid_event_view.hpp"
#include "scenes/quest/hub/stage_selectors.hpp"
#include "scenes/quest/hub/tower_view.hpp"
#include "scenes/quest/requests.hpp"
#include "toolkit/help.hpp"
#include "toolkit/image_pages.hpp"

namespace torva::quest {
namespace {

enum class EventType { StageList = 1, Tower = 2, Raid = 3 };

void showTowerPage(QuestVisit& visit, const Reply& reply) {
    makeGlobalMenu(MenuMode::Del);
    Action help;
    // Without `help_data` the action stays empty, and the frame is given no help to open.
    if (reply["help_data"].isSet()) help = [] { makeImageRect("image/document/tuto/tutorial_banner9.png"); };
    buildPageFrame(visit, {.background = "menu_bg", .dim = 0.8, .help = help});
    makeTowerView(visit, newViewHost(visit), {reply["tower_user"], reply["tower_info"], reply["stage_data"]});
    newCornerBackButton(visit.mainGroup, visit.backToSpecialOperations());
    guideFirstPageVisit(visit.owner, "tower", "tower-1-");
}

// The tabs are captured by copy, as the help may be opened long after the reply was handled. A
// tower or raid without tabs gets an empty action.
Action eventHelp(EventType type, const Record& tabs) {
    if (type == EventType::StageList) return showStageHelp;
    if (type == EventType::Tower && tabs.isSet()) return [tabs] { showHelp(tabs); };
    if (type == EventType::Raid && tabs.isSet()) return [tabs] { showRaidEventHelp(tabs); };
    return {};
}

void showEventPage(QuestVisit& visit, const Reply& reply) {
    const std::string& backScene = visit.post.backScene;
    showBackButtonOnly(backScene.empty() ? visit.backToSpecialOperations()
                                         : visit.backTo(backScene, Record::map({{"back_scene", "mode_home"}})));
    const Record event = reply["event_data"];
    const Record stages = reply["stage_data"];
    const EventType type{event["event_type"].integer()};
    buildPageFrame(visit, {.background = event["stage_bg"], .help = eventHelp(type, reply["help_data"])});
    visit.userStage = reply["user_stage_data"];
    // Only the named types have a case: another number from the server leaves the frame with no
    // view and no help.
    switch (type) {
    case EventType::StageList: return makeStageCurveList(visit, newListHost(visit), stages, StageKind::Event);
    case EventType::Tower: return makeTowerView(visit, newViewHost(visit), {stages, event, reply["reward_data"]});
    case EventType::Raid: return makeRaidEventView(visit, newViewHost(visit), stages, reply["reward_data"]);
    }
}

} // namespace

void openTowerStage(QuestVisit& visit) {
    requestTower(visit.owner, visit.onPage([&visit](const Reply& reply) { showTowerPage(visit, reply); }));
}

void openEventStage(QuestVisit& visit) {
    requestEventStages(visit.owner, visit.onPage([&visit](const Reply& reply) { showEventPage(visit, reply); }));
}

} // namespace torva::quest
