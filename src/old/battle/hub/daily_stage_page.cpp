/*
 * Shows the daily stages as a scrolling list and opens two popups from it: the difficulties of a
 * stage, and the drops of a difficulty. build() makes sure that both master tables are there,
 * asking the server for them once if needed, and only then builds the list. From there each press
 * hands its entry or row down to the next step, and choosing a difficulty leaves for the squad
 * view with the round's number. The hub supplies the groups, the back button and the player's
 * daily status.
 */
#include "old/battle/hub/daily_stage_page.hpp"

#include "core/game_state.hpp"
#include "core/scene_manager.hpp"
#include "old/battle/hub/page_parts.hpp"
#include "old/battle/hub/requests.hpp"
#include "old/battle/hub/stage_hub_scene.hpp"
#include "old/common/icon.hpp"
#include "toolkit/digits.hpp"
#include "toolkit/item_info.hpp"
#include "toolkit/motion.hpp"
#include "toolkit/popup.hpp"
#include "toolkit/press.hpp"
#include "toolkit/scroll_view.hpp"
#include "toolkit/toast.hpp"
#include "toolkit/window.hpp"

namespace torva::old::battle {
namespace {

// The distances between the centres of neighbouring rows. A list's first row stands at half the
// pitch less 5, so daily entries lie at 60, 190, 320 and so on below the top.
constexpr double entryPitch = 130;
constexpr double difficultyPitch = 90;
constexpr double dropPitch = 50;
constexpr int dropsInRow = 5;

// Both tables are needed: the list reads the first, the difficulties popup the second.
bool mastersLoaded() {
    return DB_MASTER_DATA()["dailyrounds"].isCollection() && DB_MASTER_DATA()["dailyround_difs"].isCollection();
}

} // namespace

void DailyStagePage::build() {
    hub_.replaceBackButton([] { gm().setView("mode_stage"); });
    pageBackground(hub_.bgGroup(), "image/ui/bg/BG_common.png").at(screen::middle());
    if (mastersLoaded()) return buildList();
    // The tables are kept in the master data, so a later visit goes straight to the list. On a
    // refusal nothing is stored and the hub falls back to its top with the error text.
    requestDailyMasters(hub_, [this](const Reply& reply) {
        if (!accepted(reply)) return hub_.fallBackToTop(reply.errorText());
        DB_MASTER_DATA().set("dailyrounds", reply["db"]["dailyrounds"]);
        DB_MASTER_DATA().set("dailyround_difs", reply["db"]["dailyround_difs"]);
        buildList();
    });
}

void DailyStagePage::buildList() {
    const Size shape = screen::size();
    // Below the back button.
    const double top = 88;
    // Together with top this ends the list 42 above the bottom edge: on a screen 568 high it runs
    // from 88 to 526.
    const double height = shape.height - 130;
    const Group host = newGroup(hub_.mainGroup()).named("dailyList");
    const Group rows = newGroup(host).at(shape.width / 2, top);
    double y = entryPitch / 2 - 5;
    for (const DailyEntry& entry : dailyEntries(DB_MASTER_DATA()["dailyrounds"], hub_.dailystageInfo)) {
        addEntry(rows, entry, y);
        y += entryPitch;
    }
    sc::set({.group = rows,
             .maskGroup = host,
             .controlRect = {shape.width / 2, top, shape.width, height},
             .scroll = scrollbar::normal});
}

void DailyStagePage::addEntry(Group rows, const DailyEntry& entry, double y) {
    const Group group = newGroup(rows).at(0, y).named(fmt::format("daily{}", entry.stage["no"].text()));
    // Open days and tries left are written only over a banner; without one a plain window carries
    // the stage's name.
    if (!entry.banner.empty()) {
        setImage(group, fmt::format("image/document/dailystage/{}.png", entry.banner));
        newText(group, openDaysText(entry.stage["open"]), {.size = 12, .color = white, .outline = outlineFull})
            .anchored(anchor::left)
            .at(-125, 40);
        // No value here means that there is no count to show, which differs from a count of 0.
        if (entry.triesLeft)
            newText(group, fmt::format("残り{}回", *entry.triesLeft),
                    {.size = 13, .color = white, .outline = outlineFull})
                .anchored(anchor::right)
                .at(125, 40);
    } else {
        makeGeneralWindow(group, {.width = 270, .height = 100, .style = 2});
        newText(group, entry.stage["name"].text(), {.size = 16, .color = white, .outline = outlineFull}).fitWidth(240);
    }
    // The press handler below is attached to disabled entries as well, so the touch flag has to be
    // off to keep them from opening.
    if (!entry.enabled) {
        greyOut(group);
        setTouchFlag(group, false);
    }
    // The entry is copied into the handler, because the reference is bound to the list that
    // buildList() walks through.
    Push(group, [this, entry] { openDifficulties(entry); });
}

void DailyStagePage::openDifficulties(const DailyEntry& entry) {
    const Size shape = screen::size();
    const Popup popup = makePopupWindow({.position = screen::middle(),
                                         .width = shape.width * 0.9,
                                         .height = 400,
                                         .closeMode = CloseMode::CornerButton})
                            .named("difficulties");
    const Group host = newGroup(popup);
    const Group rows = newGroup(host).at(0, -180);
    double y = difficultyPitch / 2 - 5;
    for (const Record& row : difficultiesOf(DB_MASTER_DATA()["dailyround_difs"], entry.stage["no"])) {
        addDifficulty(rows, entry, row, y);
        y += difficultyPitch;
    }
    // The window is 400 high and the list 360, which leaves 20 free above and below.
    sc::set({.group = rows, .maskGroup = host, .controlRect = {0, -180, shape.width * 0.9, 360}});
}

void DailyStagePage::addDifficulty(Group rows, const DailyEntry& entry, const Record& row, double y) {
    const Group group = newGroup(rows).at(0, y).named(fmt::format("difficulty{}", row["no"].text()));
    const Group frame = makeGeneralWindow(group, {.width = 270, .height = 80, .style = 2}).withScale(1, 0.85);
    // Picture and number share a group apart from the frame, so both can be greyed at once while
    // the frame keeps its look and takes the presses.
    const Group art = newGroup(group);
    if (const std::string picture = difficultyPicture(entry); !picture.empty())
        setImage(art, picture).at(-40, 0).sized(170, 56);
    else
        newText(art, entry.stage["name"].text(), {.size = 14, .color = white, .outline = outlineFull})
            .at(-40, 0)
            .fitWidth(160);
    // Between the picture and the lens, ending a step short of the lens: on the picture it read as part of its name.
    drawNumOld(art, row["difficult"], {.position = {80, 0}, .prefix = "l_"});
    // Compared once, when the popup is built, and carried into the handler, so the look and the
    // effect of a press agree.
    const bool reached = USER_DATA()["level"].number() >= row["level"].number();
    // As high as the row's frame, and inside the window.
    const Image lens = setImage(group, "image/ui/common/generic_pict_lens.png").at(108, 0).sized(50, 50).named("lens");
    flashing(lens, 2000, 0.3);
    if (!reached) {
        greyOut(art);
        greyOut(lens);
    }
    const Record status = hub_.dailystageInfo;
    Push(frame, [row, reached, status] {
        if (!reached) return (void)makeNotice(status["level_text"].text("司令官レベルが足りません"));
        gm().setView("mode_team", Record::map({{"case", "daily"}, {"roundNo", row["no"]}}));
    });
    // The drops can be looked at even when the level is too low; the lens is then grey but still
    // answers.
    Push(lens, [this, row] { openDrops(row); });
}

void DailyStagePage::openDrops(const Record& row) {
    const Popup popup =
        makePopupWindow({.position = screen::middle(), .height = 250, .closeMode = CloseMode::CornerButton})
            .named("drops");
    const Image upper = setImage(popup, "image/ui/bag/bagmaterial_2.png").at(0, -105);
    const Image lower = setImage(popup, "image/ui/bag/bagmaterial_2.png").at(0, 105);
    // The same picture is mirrored to close the window's lower end.
    lower.setYScale(-lower.yScale());
    for (const Image frame : {upper, lower}) {
        // Read after the mirroring, so the sign is kept: with a scale of 1 the upper frame grows
        // from 0.1 to 1 and the lower from -0.1 to -1.
        const double full = frame.yScale();
        frame.setYScale(full / 10);
        tween::to(frame, {.time = 200, .yScale = full});
    }
    titlePlate(popup, "ドロップ情報", {0, -105});
    const Group host = newGroup(popup);
    // Two pitches to the left centres the five columns, at -100, -50, 0, 50 and 100.
    const Group icons = newGroup(host).at(-2 * dropPitch, -85);
    int k = 0;
    // A drop holds the item at 1 and its amount at 2. Icons fill rows of five: k = 7 gives column
    // 2 of row 1, so x 100 and y 75 within the group.
    for (const Record& drop : row["drop"].values()) {
        const Icon icon = old::newIcon(
            icons, drop[1], {(k % dropsInRow) * dropPitch, (k / dropsInRow) * dropPitch + 25}, drop[2].number());
        const Record no = drop[1];
        onTapped(icon, [popup, no] { itemInfo(popup, no, {.position = screen::middle()}); });
        ++k;
    }
    sc::set({.group = icons, .maskGroup = host, .controlRect = {0, -85, popup.getWidth(), 180}});
}

} // namespace torva::old::battle
