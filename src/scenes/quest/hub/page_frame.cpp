/*
 * Gives the quest pages their common frame and the helpers that fill it. buildPageFrame loads a
 * layout into the visit's two groups, dims the left and sets a new detailGroup. It has to run
 * before a page asks for its list or view host, since those are groups inside mainGroup, whose
 * contents it replaces.
 */
#include "scenes/quest/hub/page_frame.hpp"

#include "scenes/common/global_menu/global_menu.hpp"
#include "scenes/common/guide/pointer.hpp"
#include "scenes/quest/stagecraft.hpp"
#include "toolkit/image_pages.hpp"
#include "toolkit/layout.hpp"
#include "toolkit/press.hpp"

#include <fmt/format.h>

namespace torva::quest {

void buildPageFrame(QuestVisit& visit, const PageFrame& frame) {
    // The hub's pointer means a button of the hub; a page that needs one puts up its own.
    removeTutoPointer();
    const Layout pageUI = loadUIData(visit.mainGroup, visit.bgGroup, frame.layout);
    if (frame.background.isSet()) {
        // The layout has put its own picture here by now. Emptying the group after the dimming
        // would take the shade away as well.
        visit.bgGroup.removeChildren();
        addBackground(visit.bgGroup, frame.background);
    }
    dimLeftHalf(visit.bgGroup, frame.dim);
    pageUI["chapterSelect"].setVisible(false);
    if (frame.help)
        Push(pageUI["help"], frame.help);
    else
        pageUI["help"].setVisible(false);
    visit.detailGroup = newGroup(visit.mainGroup).at(screen::centerX - 100, screen::centerY);
}

void dimLeftHalf(Group background, double alpha) {
    newShade(background, alpha).setEffect(effect::linearWipe(0.5, {1, 0}, 0.2));
}

void showBackButtonOnly(Action backFunc) {
    makeGlobalMenu("quest", {.topHide = true, .sideHide = true, .backFunc = std::move(backFunc)});
}

void showStageHelp() {
    makeImageRect("image/document/tuto/tutorial_banner2.png", {"image/document/tuto/tutorial_banner3.png"});
}

Group newListHost(const QuestVisit& visit) {
    return newGroup(visit.mainGroup).at(screen::center + Point{300, -50});
}

Group newViewHost(const QuestVisit& visit) {
    return newGroup(visit.mainGroup).at(screen::center + Point{150, 32});
}

Image addBoss(Group parent, std::string_view imageName, const Record& place) {
    const Image boss = setImage(parent, fmt::format("image/document/monster/mns_{}.png", imageName));
    // Fields count from 1: [200, 10] puts the boss 200 right of the centre and 10 below it, and
    // without a third field the scale is 1.
    boss.at(screen::center + Point{place[1].number(), place[2].number()}).scaledBy(place[3].number(1)).toBack();
    return boss;
}

} // namespace torva::quest
