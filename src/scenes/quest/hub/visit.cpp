/*
 * Reads a scene's post into typed fields and builds the reply and back handlers that the pages
 * share. These handlers capture the visit itself, so it must outlive each pending request and
 * button.
 */
#include "scenes/quest/hub/visit.hpp"

#include "core/scene_manager.hpp"
#include "toolkit/toast.hpp"

namespace torva::quest {

QuestPost QuestPost::from(const Record& post) {
    const Record chapter = post["chapterNo"];
    // `chapterNo` stays empty for a post without a chapter, which keeps that case apart from a
    // request for chapter 1.
    return {.currentView = post["currentView"].text(),
            .chapterNo = chapter.present() ? std::optional(chapter.integer(1)) : std::nullopt,
            .stageNo = post["stageNo"].asInteger(),
            .charaNo = post["charaNo"].asInteger(),
            .difficult = post["difficult"].integer(1),
            .openContent = post["open_content"],
            .showChapterList = post["showChapterList"].isSet(),
            .showSubMenu = post["showSubMenu"].isSet(),
            .backScene = post["backScene"].text(),
            .whole = post};
}

OnReply QuestVisit::onPage(OnReply build) const {
    return [this, build = std::move(build)](const Reply& reply) {
        if (reply.ok()) return build(reply);
        fallBack();
        makeNotice(reply.errorText());
    };
}

Action QuestVisit::backTo(std::string scene, Record scenePost) const {
    return [this, scene = std::move(scene), scenePost = std::move(scenePost)] {
        // Checked at the press and not when the button is made, so a battle start confirmed in
        // between still blocks it.
        if (leaveAllowed) gm().setView(scene, scenePost);
    };
}

Action QuestVisit::backToSpecialOperations() const {
    return backTo("mode_quest", Record::map({{"showSubMenu", true}}));
}

} // namespace torva::quest
