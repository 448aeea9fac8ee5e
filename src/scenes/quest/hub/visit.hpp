#pragma once

#include "core/reply.hpp"
#include "platform/node.hpp"

namespace torva::quest {

struct QuestPost {
    std::string currentView;
    std::optional<int> chapterNo;
    std::optional<int> stageNo; ///< A position in the stage list; on the daily page, a daily type.
    std::optional<int> charaNo;
    int difficult = 1;
    Record openContent;
    bool showChapterList = false;
    bool showSubMenu = false; ///< The special operations stand open: the way back from their pages.
    std::string backScene;
    Record whole;

    [[nodiscard]] static QuestPost from(const Record& post);
};

/// What the hub menu and the pages share. It outlives all that they draw.
struct QuestVisit {
    Owner owner;
    QuestPost post;
    Record overview;
    Record userStage; ///< `new_chapter` and `new_stage`: how far the player has come.

    Group bgGroup;
    Group mainGroup;
    Group detailGroup; ///< Of the page that stands.

    int nowChapter = 1;
    int nowStage = 1; ///< The position of the selected entry.
    int nowDifficult = 1;
    bool leaveAllowed = true; ///< Until a battle start has been confirmed.

    /// Puts up the hub menu unless it, or a page, stands already.
    Action fallBack;

    /// The handler of a page's request: a refusal shows its text and leaves the player on the hub menu.
    [[nodiscard]] OnReply onPage(OnReply build) const;
    /// A page's way back.
    [[nodiscard]] Action backTo(std::string scene, Record scenePost = {}) const;
    /// The way back of the pages that the special operations open.
    [[nodiscard]] Action backToSpecialOperations() const;
};

} // namespace torva::quest
