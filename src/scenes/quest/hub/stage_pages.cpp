/*
 * Opens the main, daily and character stage pages: a request goes out, and its reply leads to a
 * page built as back button, frame and curve list, in that order. `visit` is held by reference
 * through the wait and carries shared state such as `nowChapter` and `userStage`, from which the
 * main list finds its first entry.
 */
#include "scenes/quest/hub/chapter_list.hpp"
#include "scenes/quest/hub/hub_guidance.hpp"
#include "scenes/quest/hub/page_frame.hpp"
#include "scenes/quest/hub/pages.hpp"
#include "scenes/quest/hub/stage_selectors.hpp"
#include "scenes/quest/requests.hpp"
#include "toolkit/announcement.hpp"

namespace torva::quest {
namespace {

/// The main and the character stages are reached through the chapter list, and lead back to it.
void buildStoryFrame(QuestVisit& visit) {
    showBackButtonOnly(visit.backTo("mode_quest", Record::map({{"showChapterList", true}})));
    buildPageFrame(visit, {.layout = "scene_mainStage", .help = showStageHelp});
}

// Shows the notices one after another: the callback of each window calls this again with the next
// index. Counting starts at 1 and stops at the first index without a record, so an empty list
// shows nothing and a gap hides what follows it.
void announceOpenContent(Owner owner, const Record& notices, int index = 1) {
    const Record notice = notices[index];
    if (notice.absent()) return;
    const Action next = [=] { announceOpenContent(owner, notices, index + 1); };
    if (notice["typeName"].is("normal"))
        showAlert(owner, notice["text"].text(), {"確認"}, [next](int) { next(); });
    else
        showAlertSuper(owner, notice["text"].text(), next);
}

void showMainPage(QuestVisit& visit, const Reply& reply) {
    buildStoryFrame(visit);
    visit.userStage = reply["user_stage_data"];
    makeStageCurveList(visit, newListHost(visit), reply["chapter"], StageKind::Main);
    announceOpenContent(visit.owner, visit.post.openContent);
    guideTutorialOnStagePage();
}

void showDailyPage(QuestVisit& visit, const Reply& reply) {
    showBackButtonOnly(visit.backTo("mode_quest"));
    buildPageFrame(visit, {.help = showStageHelp});
    visit.userStage = reply["user_stage_data"];
    makeStageCurveList(visit, newListHost(visit), reply["stage_data"], StageKind::Daily);
}

// Without an entry for `charaNo` the frame stays up with no list in it.
void showCharaPage(QuestVisit& visit, const Record& stageList, int charaNo) {
    buildStoryFrame(visit);
    for (const Record& entry : stageList.values())
        if (entry["chara_no"].is(charaNo))
            return makeStageCurveList(visit, newListHost(visit), entry["list"], StageKind::Chara);
}

} // namespace

void openMainStage(QuestVisit& visit, std::optional<int> chapterNo) {
    // An explicit chapter wins over the posted one, and that over the player's newest; chapter 1
    // is the last resort. `userStage` is still the one from before this request, as the reply
    // replaces it later.
    visit.nowChapter = chapterNo.value_or(visit.post.chapterNo.value_or(visit.userStage["new_chapter"].integer(1)));
    requestChapter(visit.owner, visit.nowChapter, [&visit](const Reply& reply) {
        visit.onPage([&visit](const Reply& chapter) { showMainPage(visit, chapter); })(reply);
        // A pointer at a start button that is not there would leave nothing to press.
        if (!reply.ok()) guideTutorialOnHub(visit.owner);
    });
}

void openDailyStage(QuestVisit& visit) {
    requestDailyStages(visit.owner, visit.onPage([&visit](const Reply& reply) { showDailyPage(visit, reply); }));
}

void openCharaStage(QuestVisit& visit, std::optional<CheckWindow> chooser) {
    // Past this line a missing chooser means that `post.charaNo` is set, which the dereference
    // below relies on.
    if (!chooser && !visit.post.charaNo) return visit.fallBack();
    requestCharaStages(visit.owner, visit.onPage([&visit, chooser](const Reply& reply) {
        const Record stageList = reply["stage_list"];
        const auto showPage = [&visit, stageList](int charaNo) { showCharaPage(visit, stageList, charaNo); };
        if (chooser)
            showCharaChooser(*chooser, stageList, showPage);
        else
            showPage(*visit.post.charaNo);
    }));
}

} // namespace torva::quest
