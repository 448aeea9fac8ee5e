#pragma once

#include "scenes/quest/hub/visit.hpp"
#include "toolkit/image.hpp"

namespace torva::quest {

struct PageFrame {
    std::string_view layout = "scene_dailyStage";
    Record background; ///< The name of a picture in place of the layout's.
    double dim = 0.7;
    Action help; ///< Without one the help button is hidden.
};

/// Replaces what stands by the layout, the dimmed background and an empty `detailGroup`.
void buildPageFrame(QuestVisit& visit, const PageFrame& frame);
/// Darkens the left of the background, where the pages have their texts.
void dimLeftHalf(Group background, double alpha);
/// Leaves only the back button of the global menu.
void showBackButtonOnly(Action backFunc);
void showStageHelp();

/// The groups in which the selectors, and the tower and raid views, are built.
[[nodiscard]] Group newListHost(const QuestVisit& visit);
[[nodiscard]] Group newViewHost(const QuestVisit& visit);

/// Stands the boss behind all else in the parent; `place` is [x, y, scale] from the screen's centre.
Image addBoss(Group parent, std::string_view imageName, const Record& place);

} // namespace torva::quest
