/*
 * Opens a full-screen window and fills it with two columns of cards once the lineup arrives.
 * gachaInfo passes the window as the request's owner, and addCards walks the entries and lets
 * fillCard choose the parts from the fields an entry has. An entry with statuses gets a grid,
 * placed further right when a skill stands beside it; one without gets its info text.
 */
#include "scenes/shop/gacha/lineup_popup.hpp"

#include "core/units.hpp"
#include "core/vocabulary.hpp"
#include "scenes/common/windows/full_screen_window.hpp"
#include "scenes/shop/gacha/requests.hpp"
#include "toolkit/icon.hpp"
#include "toolkit/label.hpp"
#include "toolkit/press.hpp"
#include "toolkit/scroll_view.hpp"
#include "toolkit/unit_popups.hpp"

namespace torva::shop::gacha {
namespace {

constexpr double smallText = 7;

struct StatusColumns {
    double nameX, valueX, step;
};
constexpr StatusColumns besideSkill{-17, 5, 40};
constexpr StatusColumns fullWidth{-32, -9, 45};

/// The passive skill comes first; one without an icon does not count.
Record featuredSkill(const Record& entry) {
    // An icon decides the choice: a passive skill without one gives way to the active skill, and
    // if neither has one the result is empty.
    for (const char* list : {"passive_skill_data", "active_skill_data"})
        if (entry[list][1]["icon"].present()) return entry[list][1];
    return {};
}

void addSkill(Group card, const Record& skill) {
    newLabel(card, "スキル", smallText, {-43, -8});
    // An empty skill still gets the default icon, but pressing it opens nothing.
    Push(setImage(card, skillIconPath(skill["icon"].orElse("skill_icon_1_1"))).sized(25, 25).at(-33, 9), [skill] {
        if (skill.present()) upcalls<UnitPopups>().skillStatusWindow(skill, {});
    });
}

// Three statuses to a row. Beside a skill, the fifth (i = 4) has its cell at (40, 10), its name at
// x 23 and its value at x 45. A status missing from the record reads 0.
void addStatusGrid(Group card, const Record& status, const StatusColumns& columns) {
    for (int i = 0; const StatusType& kind : getStatusType(StatusGroup::Unit)) {
        const int row = i / 3;
        const Point cell{columns.step * (i++ % 3), 10.0 * row};
        newLabel(card, kind.name, smallText, cell + Point{columns.nameX, 0}).fitWidth(20);
        newLabel(card, status[kind.type].text("0"), smallText, cell + Point{columns.valueX, 0}).fitWidth(17);
    }
}

void fillCard(Group card, const Record& entry) {
    setImage(card, "image/ui/gacha_status.png").scaledBy(1.1);
    newIcon(card, entry["no"], static_cast<IconKind>(entry["icon_type"].integer()), {.record = entry["avater_data"]})
        .at(-81, 0)
        .scaledBy(1.1);
    newLabel(card, entry["name"].text(), 9, {-43, -23}).fitWidth(150);

    const bool hasSkills = entry["passive_skill_data"].present() || entry["active_skill_data"].present();
    if (hasSkills) addSkill(card, featuredSkill(entry));
    if (entry["limit_name"].present())
        newLabel(card, "対象キャラ:" + entry["limit_name"].text(), smallText, {-8, -10}).fitWidth(115);
    if (entry["status"].present())
        addStatusGrid(card, entry["status"], hasSkills ? besideSkill : fullWidth);
    else
        newParagraph(card, entry["info"].text(), smallText, {-40, -4}, 130);
}

void addCards(FullScreenWindow popup, const Record& entries) {
    const Group host = newGroup(popup);
    const Group cards = newGroup(host);
    for (int i = 0; const Record& entry : entries.values()) {
        // Taken before i++ below, since the order in which a call's arguments are evaluated is not
        // fixed. The fourth card (i = 3) lands at (125, -28).
        const int row = i / 2;
        fillCard(newGroup(cards).at(-110 + 235 * (i++ % 2), -100 + 72 * row), entry);
    }
    sc::set({.group = cards, .maskGroup = host, .controlRect = {0, -140, 580, 255}, .scrollVisible = false});
    // The cards were added after the button and would otherwise lie over it.
    popup.backButton().toFront();
}

} // namespace

void gachaInfo(int gachaNo) {
    const FullScreenWindow popup = openFullScreenWindow({.blurTint = grey(0.7), .dim = 0, .fadeIn = 0, .fadeOut = 0});
    requestLineup(popup, gachaNo, [popup](const Reply& reply) { addCards(popup, reply["info_data"]); });
}

} // namespace torva::shop::gacha
