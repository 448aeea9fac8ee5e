#include "scenes/title/entrance.hpp"

#include "core/game_state.hpp"
#include "core/saved_files.hpp"
#include "core/scene_manager.hpp"
#include "scenes/common/download/downloader.hpp"
#include "scenes/common/guide/story.hpp"
#include "scenes/common/guide/tutorial.hpp"
#include "scenes/title/name_entry.hpp"
#include "scenes/title/requests.hpp"
#include "scenes/title/rules/routing.hpp"
#include "toolkit/dialog.hpp"
#include "toolkit/image.hpp"
#include "toolkit/toast.hpp"

namespace torva::title {
namespace {

constexpr int openingStory = 1;

void goHome() {
    gm().setViewWhenFree("mode_home");
}

/// The name is taken before the downloads, so a player whose first download failed comes back at the state of a named
/// player who has seen the story. A mark saved with the name, for that account, keeps the story owed until it has
/// been told.
std::string openingMarkFile() {
    return perServer("openingStory");
}

void oweOpening() {
    if (UID()) dataSaveSys(openingMarkFile(), std::to_string(*UID()));
}

[[nodiscard]] bool openingOwed() {
    return UID() && tutorialState() == static_cast<int>(TutorialStep::Welcome) &&
           loadSavedText(openingMarkFile()) == std::to_string(*UID());
}

void settleOpening() {
    dataSaveSys(openingMarkFile(), "");
}

void endOpening() {
    settleOpening();
    goHome();
}

void playOpening(Group front) {
    requestScenario(front, openingStory, [front](const Reply& reply) {
        // A refusal leaves the story owed, to be asked for at the next start; a story of nothing is told.
        if (!reply.ok()) return goHome();
        if (!makeScenario(front, reply["scenario_data"], endOpening)) return endOpening();
        // The story ends on black, and the white veil must not flash up after it.
        newRect(front, 2 * screen::width, 2 * screen::height).at(screen::center).filled(black);
    });
}

void askToResume(Group front, const Record& post);

void retreat(Group front, const Record& post) {
    retreatFromStage(front, [front, post](const Reply& reply) {
        if (reply.ok()) return goHome();
        askToResume(front, post);
        makeNotice(reply.errorText());
    });
}

void askToResume(Group front, const Record& post) {
    confirm(
        front, "ステージの途中ですが再開しますか？\n再開しない場合撤退扱いとなります",
        [post] { gm().setViewWhenFree("mode_map", post); }, [front, post] { retreat(front, post); });
}

void offerResume(Group front) {
    const Record post = resumePost(USER_DATA()["stage"]);
    if (post.absent()) return goHome();
    setImage(front, "image/document/bg/BG_5.png").at(screen::center);
    askToResume(front, post);
}

void afterDownloads(Group front, Action next) {
    networkFileDL(front, DownloadKind::All, std::move(next));
}

} // namespace

void enterGame(Group front) {
    const Route route = routeFor(tutorialState());
    const auto openScene = [route] { gm().setViewWhenFree(route.scene); };
    switch (route.road) {
    case Road::NameEntry:
        return openNameEntry(front, [front] {
            oweOpening();
            afterDownloads(front, [front] { playOpening(front); });
        });
    case Road::AtOnce: return openScene();
    case Road::AfterDownload:
        if (openingOwed()) return afterDownloads(front, [front] { playOpening(front); });
        return afterDownloads(front, openScene);
    case Road::AfterResumeOffer: return afterDownloads(front, [front] { offerResume(front); });
    }
}

} // namespace torva::title
