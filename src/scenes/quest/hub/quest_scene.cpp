/*
 * Loads the overview for the quest scene, then shows the posted page or the hub menu. The visit
 * collects everything on the way: init fills it from the post, the reply adds the overview and the
 * player's progress, and the pages receive it by reference. Once the view stands, a dropped
 * request leads back to the hub if the main group is empty.
 */
#include "scenes/quest/hub/quest_scene.hpp"

#include "core/game_state.hpp"
#include "core/music_player.hpp"
#include "core/scene_manager.hpp"
#include "scenes/common/guide/tutorial.hpp"
#include "scenes/quest/hub/hub_guidance.hpp"
#include "scenes/quest/hub/hub_menu.hpp"
#include "scenes/quest/hub/pages.hpp"
#include "scenes/quest/requests.hpp"
#include "scenes/quest/stagecraft.hpp"

namespace torva::quest {
namespace {

struct Page {
    std::string_view name;
    void (*open)(QuestVisit&);
    std::string_view openFlag; ///< The field of the overview without which the page is closed.
};

// The lambdas wrap functions with an optional second parameter, because default arguments are not
// part of a function pointer's type.
constexpr Page pages[] = {
    {"mainStage", [](QuestVisit& visit) { openMainStage(visit); }},
    {"dailyStage", openDailyStage},
    {"charaStage", [](QuestVisit& visit) { openCharaStage(visit); }},
    {"towerStage", openTowerStage},
    {"eventStage", openEventStage, "event_open"},
    {"worldRaid", openWorldRaid, "raid_open"},
};

} // namespace

void QuestScene::init(const Record& post) {
    bgm().loadPlay(homeMusic);
    const SceneGroups groups = newSceneGroups(root());
    // The visit is replaced as a whole, so fields not named here go back to their defaults.
    visit_ = {.owner = *this,
              .post = QuestPost::from(post),
              .bgGroup = groups.bg,
              .mainGroup = groups.main,
              .fallBack = [this] { fallBack(); }};
    visit_.nowDifficult = visit_.post.difficult;
}

void QuestScene::initFucn() {
    requestOverview(*this, [this](const Reply& reply) {
        // Returns without loaded(), as there is no overview to build a view from.
        if (!reply.ok()) return leaveWithError("mode_home", reply);
        visit_.overview = reply.data();
        visit_.userStage = reply["user_stage"];
        visit_.nowChapter = visit_.userStage["new_chapter"].integer(1);
        loaded();
    });
}

void QuestScene::initView() {
    // Until the tutorial is finished the posted page is passed over, so that the hub and its
    // guidance come up.
    if (tutorialState() >= tutorialFinished && openPostedPage()) return;
    showHubMenu(visit_);
    guideTutorialOnHub(*this, visit_.post.showChapterList);
    if (visit_.post.currentView.empty()) guideFirstHubVisit(*this);
}

bool QuestScene::openPostedPage() {
    const auto page = std::ranges::find(pages, visit_.post.currentView, &Page::name);
    if (page == std::end(pages)) return false;
    // A closed page also counts as handled: the scene is entered again without a page, and
    // returning false would build the hub meanwhile.
    if (page->openFlag.empty() || visit_.overview[page->openFlag].isSet())
        page->open(visit_);
    else
        gm().setViewWhenFree("mode_quest");
    return true;
}

void QuestScene::fallBack() {
    // A page that still stands is kept.
    if (visit_.mainGroup.childCount() == 0) showHubMenu(visit_);
}

void QuestScene::onRequestDropped() {
    if (viewStands())
        fallBack();
    else
        LoadingScene::onRequestDropped();
}

void QuestScene::final() {
    releaseDevice();
}

} // namespace torva::quest
