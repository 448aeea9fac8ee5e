/*
 * Draws the marks beside buttons and switches them by the server's answers. A mark is remembered
 * on its button, which is how the checks find it again through `batchOf`. They also file the
 * answers in `USER_DATA`, from which bars built later take their first state.
 */
#include "scenes/common/global_menu/menu_badges.hpp"

#include "core/game_state.hpp"
#include "core/saved_files.hpp"
#include "scenes/common/global_menu/menu_requests.hpp"

namespace torva {
namespace {

struct ButtonBadge {
    Node batch;
};

Image addBadge(Node button, std::string_view path, Point offset, double scale) {
    // The badge becomes a sibling of the button and does not follow it, so it has to be made while
    // the button stands at its resting place.
    const Image badge = setImage(button.parent(), path).at(button.position() + offset).scaledBy(scale);
    button.attach<ButtonBadge>().batch = badge.named(button.name() + ".batch");
    return badge;
}

bool fileFlag(std::string_view flag, bool waiting) {
    USER_DATA().set(flag, waiting);
    return waiting;
}

} // namespace

bool badgeFileMarksNew(std::string_view file) {
    // An empty record marks nothing as new.
    return std::ranges::any_of(loadSavedRecord(file).values(), [](const Record& mark) { return mark.number() > 0; });
}

Image addAlertBadge(Node button, Point offset, double scale) {
    return addBadge(button, "image/ui/batch1.png", offset, scale);
}

Image addNewBadge(Node button, Point offset) {
    return addBadge(button, "image/ui/batch2.png", offset, 0.5);
}

Node batchOf(Node button) {
    const auto* badge = button.attached<ButtonBadge>();
    return badge ? badge->batch : Node();
}

void checkHeadBarBadges(const Layout& headBar) {
    requestBadgeCheck([headBar](const Reply& reply) {
        // These two are switched off by their own windows.
        if (fileFlag("presentBatch", reply["present_check"].isSet()))
            batchOf(headBar["presentButton"]).setVisible(true);
        // An unset flag is filed as well, but leaves the badge as it stands.
        if (fileFlag("missionBatch", reply["mission_check"].isSet()))
            batchOf(headBar["missionButton"]).setVisible(true);
        // Either kind of news lights the guild's badge, and with neither it is switched off here.
        const bool guildNews = reply["raid_start"].isSet() || reply["apply_check"].isSet();
        batchOf(headBar["guildButton"]).setVisible(fileFlag("guildBatch", guildNews));
    });
}

void checkTownBadge(const Layout& sideBar) {
    requestBadgeCheck([sideBar](const Reply& reply) {
        batchOf(sideBar["town"]).setVisible(fileFlag("townBatch", reply["town_check"].isSet()));
    });
}

} // namespace torva
