#include "scenes/title/entrance.hpp"

#include "core/game_state.hpp"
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

void playOpening(Group front) {
    requestScenario(front, openingStory, [front](const Reply& reply) {
        if (!reply.ok() || !makeScenario(front, reply["scenario_data"], goHome)) return goHome();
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
        return openNameEntry(front, [front] { afterDownloads(front, [front] { playOpening(front); }); });
    case Road::AtOnce: return openScene();
    case Road::AfterDownload: return afterDownloads(front, openScene);
    case Road::AfterResumeOffer: return afterDownloads(front, [front] { offerResume(front); });
    }
}

} // namespace torva::title
