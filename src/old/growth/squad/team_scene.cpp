/*
 * Runs the squad board as a scene: it loads the squads, draws one with its six slots, and lets the
 * player page, inspect, fill and empty them. play steps phase_ from loading through the first
 * build to the ticking of the rest labels. From then on the board mirrors the squad's record in
 * USER_DATA: a change goes into that record first, then to the server, and a filed reply rebuilds
 * the board from it. The slot in selected_ ties the parts together, since the picker lists units
 * for it and place and remove act on it.
 */
#include "old/growth/squad/team_scene.hpp"

#include "core/game_state.hpp"
#include "core/layers.hpp"
#include "core/loaders.hpp"
#include "core/loading_indicator.hpp"
#include "core/music_player.hpp"
#include "core/scene_manager.hpp"
#include "core/sound_player.hpp"
#include "core/vocabulary.hpp"
#include "old/common/data/common_requests.hpp"
#include "old/common/data/earlier_state.hpp"
#include "old/common/data/status_type.hpp"
#include "old/common/figures/unit_figure.hpp"
#include "old/common/frame/bottom_menu.hpp"
#include "old/common/frame/head_bar.hpp"
#include "old/common/frame/navigator.hpp"
#include "old/common/frame/scene_exit.hpp"
#include "old/common/frame/top_values.hpp"
#include "old/common/icon.hpp"
#include "old/common/sort_window.hpp"
#include "old/growth/parts/growth_layers.hpp"
#include "old/growth/parts/squad_requests.hpp"
#include "old/growth/parts/unit_rows.hpp"
#include "old/growth/rules/units.hpp"
#include "old/growth/squad/board_places.hpp"
#include "platform/clock.hpp"
#include "platform/effect.hpp"
#include "platform/keyboard.hpp"
#include "platform/tween.hpp"
#include "scenes/common/guide/pointer.hpp"
#include "toolkit/back_button.hpp"
#include "toolkit/button.hpp"
#include "toolkit/dialog.hpp"
#include "toolkit/digits.hpp"
#include "toolkit/image.hpp"
#include "toolkit/motion.hpp"
#include "toolkit/press.hpp"
#include "toolkit/scroll_view.hpp"
#include "toolkit/toast.hpp"

#include <algorithm>
#include <tuple>

#include <fmt/format.h>

namespace torva::old::growth {
namespace {

using namespace board;

// The number of the role that a variant is based on, or the unit's own number when its role names
// no base above 0.
int baseNo(const Record& unit) {
    const Record role = roleOfUnit(unit);
    return role["base"].integer() > 0 ? role["base"].integer() : unit["no"].integer();
}

/// A dim band under a panel, on which its outlined text reads clear over the background.
Node underlay(Group bands, const Group& panel, double top, double bottom) {
    // The rectangle is placed by its middle, while top and bottom count from the panel's origin.
    // It goes into the bands' group and not into the panel, so hiding or clearing a panel leaves
    // its band standing, and whoever does so must see to the band as well.
    return newRect(bands, 308, bottom - top)
        .at(screen::middle().x, panel.y() + (top + bottom) / 2)
        .filled(black)
        .withAlpha(0.6)
        .named(panel.name() + "Band");
}

/// The panels' text, which stands over the figures.
constexpr Color panelOutline = black;
} // namespace

// Sets up the layers and the entry's state but draws no board: the squads are not loaded yet, and
// phase_ 0 makes the next play start the load.
void TeamScene::init(const Record& post) {
    std::tie(game_, bg_, main_, nextNaviGroup_, nextNaviGroup2_) = openGrowthLayers(root()).groups();
    makeBottomMenu("team");
    // Above the scene, on a layer that outlives it: it goes with the scene, also when the bottom menu leads away.
    back_ = setBackButton(layers().front_ui, [this] { goBack(); }).at(24, 58).named("back");
    entry_ = squadEntryOf(post);
    shown_ = entry_.first;
    leadLine_.clear();
    leadLineRead_.clear();
    // The rest labels' entries stay while the scene lives; a build replaces those of the units that it shows.
    restChara_.clear();
    phase_ = 0;
}

// Phase 0 starts the load, 1 waits for its reply, 10 builds the board and 20 is the running scene.
// Moving to 1 before load is called keeps the next run of play from sending the requests again.
void TeamScene::play() {
    if (phase_ == 0) {
        phase_ = 1;
        load();
    } else if (phase_ == 10) {
        loading::stopFunc();
        phase_ = 20;
        buildBoard();
    } else if (phase_ == 20) {
        const double now = static_cast<double>(wallClock());
        // A rebuild deletes labels whose entries stay here, hence the test for a living text. An
        // entry's first value is the moment its rest began: with a recovery time of 3600 and a
        // rest begun 600 ago, the label shows 3000 as left.
        for (auto& [pid, rest] : restChara_)
            if (rest.second.alive()) rest.second.setText(restText(recoveryTime_ - (now - rest.first)));
    }
}

// The steps are written last to first and run as a chain: the user record if needed, the role
// tables if absent, the unit statuses, then the squads. The squads come last because fileLoad
// writes them into the user record, which must be the right one by then.
void TeamScene::load() {
    const auto loadSquads = [this] {
        send(*this, squadLoadRequest(entry_.first), [this](const Reply& reply) {
            fileLoad(reply);
            phase_ = 10;
        });
    };
    const auto loadMasters = [this, loadSquads] {
        const auto statuses = [this, loadSquads] { takeUnitStatuses(*this, loadSquads); };
        if (_getMaster("roles").isMap() && _getMaster("role_resources").isMap()) return statuses();
        loadMasterTables(*this, {"roles", "role_resources"}, [statuses](const Reply&) { statuses(); });
    };
    // Entered from anywhere but the earlier title, the user record may still be the live account's.
    if (USER_DATA()["generation"].is("earlier")) return loadMasters();
    LoadUserData(*this, [loadMasters](const Reply&) { loadMasters(); });
}

void TeamScene::fileLoad(const Reply& reply) {
    // A refused load keeps the squads that the user record brought, with no HP kept and no rests.
    if (!reply.ok()) return makeNoticeWindow(reply.errorText());
    // Squads of the reply replace those of the same team_id; squads that the reply does not name
    // stay as they are.
    if (reply["team"].isCollection()) {
        Record teams = USER_DATA().child("team");
        for (const Record& team : reply["team"].values())
            if (team.isMap()) teams.set(team["team_id"].integer64(), team);
    }
    if (reply["team_hp_all"].isMap()) teamHp_ = reply["team_hp_all"];
    // The HP is copied into each squad's record, where drawSlot looks for it. A squad without kept
    // HP gets a text in place of a map, and drawSlot then takes none of its units as down.
    for (Record team : USER_DATA()["team"].values())
        if (team.isMap()) team.set("team_hp", teamHp_[team["team_id"].text()].orElse(Record("")));
    recoveryCost_ = reply["recovery_cost"].number();
    recoveryTime_ = reply["recovery_time"].number();
    healCost_ = reply["heal_cost"].number();
    challenge_ = reply["challenge"].number();
}

// Never returns an absent squad: one that the user record lacks is made empty and filed under its
// number at the first call. The result is the filed record itself and no copy, so placeInSlot on
// it changes what the next call returns; a caller that may have to undo must clone it first.
Record TeamScene::team() const {
    Record found = USER_DATA()["team"][shown_];
    if (found.isMap()) return found;
    found = Record::map({{"team_id", shown_}});
    placeInSlot(found, 1, Record(-1), USER_DATA()["partners"]);
    USER_DATA().child("team").set(shown_, found);
    return found;
}

// A pid of 0 or less marks an empty slot. The result is then no map, which is what callers test
// for.
Record TeamScene::unitIn(int slot) const {
    const Record pid = team()["team_pid"][slot];
    if (pid.integer64() <= 0) return {};
    return USER_DATA()["partners"][pid.integer64()];
}

// Fuel is counted as item 10003 of the player's items.
double TeamScene::fuelHeld() const {
    return USER_DATA()["items"][10003]["num"].number();
}

// Draws everything anew from the records, so it serves the first build, paging and a saved change
// alike. The slot in kept is the one the cursor should stay on; without it cursorSlot chooses from
// the squad's numbers alone.
void TeamScene::buildBoard(std::optional<int> kept) {
    main_.removeChildren();
    bg_.removeChildren();
    lastPressed_.reset();
    slotShown_ = false;
    // Callers pass their own copy of kept_ as the argument, so clearing the member here does not
    // lose the slot for this build.
    kept_.reset();
    // The sort state is taken afresh at every build: a choice made in the sort window holds until the next one.
    sortChoice_ = tutorialCheck() ? Record{} : readSortChoice(ListKind::Partner);
    drawHead();
    board_ = newGroup(main_);
    const double lineY = slotPlace(2).y;
    const Image line = setImage(board_, "image/ui/team/formation_line.png").at(screen::middle().x, lineY);
    flashing(line, 2000);
    // Empty copies of the board hang 500 to either side and move with it. When page slides the
    // board to -500, the copy at +500 arrives at 0, so the slots seem to follow on until the new
    // squad is drawn.
    for (const double side : {-500.0, 500.0}) {
        const Group copy = newGroup(board_).at(side, 0);
        setImage(copy, "image/ui/team/formation_line.png").at(screen::middle().x, lineY);
        for (int slot = 1; slot <= partyMax; ++slot)
            setImage(copy, slot <= 3 ? "image/ui/team/formation_front.png" : "image/ui/team/formation_back.png")
                .at(slotPlace(slot));
    }
    const SquadTotals totals = squadTotals(entry_, USER_DATA()["team"], shown_, USER_DATA()["partners"]);
    // Kept for remove, which needs the number of units in the squad to decide whether one may
    // leave.
    teamNum_ = totals.units;
    // The groups are made before the slots are drawn, since drawSlot writes into labels_ and
    // drawTotals into bands_. Made this early, the bands also lie beneath the figures.
    bands_ = newGroup(board_);
    cursor_ = newGroup(board_);
    const Image choice = setImage(cursor_, "image/ui/button/generic_choice1.png").scaledBy(0.8);
    repeatMotionB(choice, 1000, {.xScale = choice.xScale() * 1.05});
    // Must be settled before buildPicker below, which lists the units that can go into this slot.
    selected_ = cursorSlot(team()["team_no"], kept);
    heals_ = newGroup(board_);
    labels_ = newGroup(board_);
    for (int slot = 1; slot <= partyMax; ++slot)
        drawSlot(slot, slotPlace(slot));
    // A lower figure stands in front of the slots up the diagonal; their names and badges stay over it.
    labels_.toFront();
    setImage(board_, "image/ui/team/formation_head.png").at(screen::middle().x, headY);
    newText(board_, squadTitle(entry_, shown_), {.size = 15, .color = white}).at(screen::middle().x, headY);
    drawTotals(totals);
    cursor_.at(slotPlace(selected_));
    board_.insert(cursor_);
    heals_.toFront();
    buildPicker();
    drawSortie();
    // Comes last because the guide may hide the totals panel and its band and points at places on
    // the board, so all of these must stand already.
    tutorialSteps();
}

void TeamScene::drawHead() {
    // The landscape background covers the portrait screen by its height.
    setImage(bg_, "image/ui/bg/BG_common.png")
        .at(screen::middle())
        .sized(screen::size().height * 1140 / 640, screen::size().height);
    setImage(bg_, "image/ui/card/card_under.png").at(screen::middle().x, pickerTop + 46).sized(320, 120);
}

// Draws the two boxes and the paging arrows, then the panel of summed values, and prepares the
// hidden detail panel that takes the same place once a unit is selected.
void TeamScene::drawTotals(const SquadTotals& totals) {
    // One line a box, caption and value side by side, between the title and the figures of the highest slots.
    const auto box = [this](double x, std::string_view caption, std::string_view value) {
        const Group group = newGroup(board_).at(x, totalsY);
        setImage(group, "image/ui/team/formation_total.png").sized(totalWidth, totalHeight);
        constexpr double inset = totalWidth / 2 - 5;
        newText(group, caption, {.size = 9, .color = cyan}).anchored(anchor::left).at(-inset, 0);
        newText(group, value, {.size = 12, .color = white}).anchored(anchor::right).at(inset, 0).named("value");
    };
    // Half of a box and half of the gap: (8 + 88) / 2 = 48, so the boxes' middles stand 48 left
    // and right of the screen's middle and 8 stays free between them.
    constexpr double boxOffset = (totalsGap + totalWidth) / 2;
    box(screen::middle().x - boxOffset, "総戦闘力", number(totals.power));
    box(screen::middle().x + boxOffset, "総消費燃料", entry_.kind == "union" ? "-" : number(totals.fuel));
    if (entry_.count > 1) {
        const auto arrow = [this](double side) {
            const Image image = setImage(board_, "image/ui/team/formation_next.png").scaledBy(0.65);
            // A box ends at 4 + 88 = 92 from the middle; the arrow's inner edge stands 2 beyond
            // that, whatever the width of its picture.
            image.at(screen::middle().x + side * (totalsGap / 2 + totalWidth + 2 + image.getWidth() / 2), totalsY);
            return image;
        };
        const Image right = arrow(1);
        const Image left = arrow(-1);
        // Both arrows use one picture; the negative scale turns the left one round.
        left.setScale(-left.xScale(), left.yScale());
        breathing(right);
        breathing(left);
        Push(right.named("next"), [this] { page(1); });
        Push(left.named("previous"), [this] { page(-1); });
    }
    const double top = entry_.editable ? panelTop : lockedPanelTop;
    totalsPanel_ = newGroup(board_).at(0, top).named("totals");
    totalsBand_ = underlay(bands_, totalsPanel_, 0, panelHeight);
    newText(totalsPanel_, "合計ステータス", {.size = 9, .color = cyan, .outline = panelOutline})
        .at(panelLeft, panelHeight / 2)
        .anchored(anchor::left);
    const std::vector<StatusKind>& kinds = getStatusType();
    // The first kind is left out, and the next six fill two rows of three. Index 4, for example,
    // gives column 0 and row 1, so its caption stands at x 96 and y 23 and its value ends at x
    // 166.
    for (std::size_t index = 1; index < 7 && index < kinds.size(); ++index) {
        double sum = 0;
        // Slots without a unit number above 0 add nothing; a number that is missing reads as -1
        // and is skipped too.
        for (int slot = 1; slot <= partyMax; ++slot)
            if (team()["team_no"][slot].integer(-1) > 0) sum += unitIn(slot)["status"][kinds[index].type].number();
        const double x = columnsLeft + columnStep * static_cast<double>((index - 1) % 3);
        const double y = 9 + 14.0 * static_cast<double>((index - 1) / 3);
        newText(totalsPanel_, kinds[index].name, {.size = 9, .color = cyan, .outline = panelOutline})
            .at(x, y)
            .anchored(anchor::left);
        newText(totalsPanel_, number(sum), {.size = 9, .color = white, .outline = panelOutline})
            .at(x + columnStep - 4, y)
            .anchored(anchor::right);
    }
    detail_ = newGroup(board_).at(0, top).named("detail").hidden();
}

// The frame is drawn and can be pressed for an empty slot too, for that is how a slot is chosen to
// be filled; all that follows needs a unit.
void TeamScene::drawSlot(int slot, Point at) {
    const Image frame =
        setImage(board_, slot <= 3 ? "image/ui/team/formation_front.png" : "image/ui/team/formation_back.png")
            .at(at)
            .named("slot" + std::to_string(slot));
    Push(frame, [this, slot] { selectSlot(slot); });
    const Record unit = unitIn(slot);
    if (!unit.isMap()) return;
    const Record hpState = team()["team_hp"];
    // Units are down only where the squad carries an HP map; without one, everybody stands.
    const bool down = hpState.isMap() && hpState[unit["pid"].text()]["hp"].number() <= 0;
    const Group figure = newGroup(board_).at(at.x, at.y - 10);
    drawFigure(figure, unit, down);
    // A figure is taller than its slot and reaches over the frames further up, whose presses it
    // must not take.
    touchOff(figure);
    const Record role = roleOfUnit(unit);
    // The name from role_resources comes first, and the role's own name stands in where that table
    // has none.
    newText(labels_, _getMaster("role_resources", unit["no"])["name"].text(role["name"].text()),
            {.size = 13 * 0.8, .color = white, .outline = outlineFull})
        .at(at.x, at.y + 14);
    // A badge that would pass an edge of the screen moves in to it.
    const auto badge = [this, at](const std::string& path, double side) {
        const Image image = setImage(labels_, path).scaledBy(0.6);
        const double half = image.getWidth() / 2;
        image.at(std::clamp(at.x + side, half, screen::size().width - half), at.y - 2);
    };
    if (role["def_type"].integer() > 0)
        badge(fmt::format("image/ui/card/type{}_icon.png", role["def_type"].integer()), -badgeSide);
    if (role["power_count"].integer() > 0)
        badge(fmt::format("image/ui/card/power_count{}.png", role["power_count"].integer()), badgeSide);
    // Rests count in union squads alone; elsewhere a unit is shown without a mark even if it
    // rested there.
    if (entry_.kind == "union" && resting(unit, static_cast<double>(wallClock()), recoveryTime_))
        restMark(labels_, unit, {at.x, at.y + 16}, {at.x, at.y + 16}, 0);
    drawHpGauge(labels_, unit, at, slot);
}

// A unit that is down holds the "die" pose without moving and is dimmed; others play "idle".
// Without a model in role_resources the unit's number serves as the model's name.
void TeamScene::drawFigure(Group parent, const Record& unit, bool down) {
    const std::string model = _getMaster("role_resources", unit["no"])["model"].text(unit["no"].text());
    const Group figure =
        newUnitFigure(parent, model, {.scale = 0.1, .animation = down ? "die" : "idle", .animated = !down});
    // Mirrored, at half size as every picture: a figure stands two rows tall.
    figure.setScale(-figureScale * 10 * artScale * figure.xScale(), figureScale * 10 * artScale * figure.yScale());
    if (down) figure.setAlpha(0.6);
}

void TeamScene::drawDetail(const Record& unit) {
    detail_.removeChildren();
    const Record role = roleOfUnit(unit);
    // The band lies in bands_, so clearing detail_ has not removed it; left there, the bands would
    // pile up and darken with each unit shown.
    detailBand_.remove();
    detailBand_ = underlay(bands_, detail_, 0, panelHeight);
    // On the left the name plate with the rarity, the type and the name, and under it the level and the fuel.
    constexpr double plateY = 9;
    constexpr double lowerY = 24;
    setImage(detail_, "image/ui/team/formation_name.png").at(panelLeft + 43, plateY).sized(86, 17);
    setImage(detail_, rarityPicture(role)).sized(22, 11).at(panelLeft + 11, plateY);
    double nameLeft = panelLeft + 24;
    if (const auto type = getCharaType(role["type"].integer())) {
        // The type's short name pushes the unit's name to the right by its own width and 2 more,
        // so the room left for the name is measured after this.
        const Text shortName =
            newText(detail_, type->shortName, {.size = 9, .color = cyan}).anchored(anchor::left).at(nameLeft, plateY);
        nameLeft += shortName.width() + 2;
    }
    const Text name =
        newText(detail_, role["name"].text(), {.size = 13, .color = white}).anchored(anchor::left).at(nameLeft, plateY);
    // A long name stops short of the values.
    const double room = columnsLeft - 6 - nameLeft;
    // Without a type the name starts at 32 and has 96 - 6 - 32 = 58 of room, so a name 116 wide is
    // scaled by 0.5.
    if (name.width() > room) name.setScale(room / name.width());
    drawNumOld(detail_, fmt::format("Lv{}", unit["grade"].integer(1)),
               {.position = {panelLeft + 6, lowerY}, .align = Align::Right, .prefix = "l_", .step = 6, .scale = 0.35});
    newText(detail_, "消費燃料 " + number(unit["status"]["cost"].number()), {.size = 8, .color = cyan})
        .anchored(anchor::left)
        .at(panelLeft + 36, lowerY);
    const std::vector<StatusKind>& kinds = getStatusType();
    // Nine kinds fill three rows of three, here with the first kind included. Index 8 gives column
    // 2 and row 2: x 244 and y 25.5.
    for (std::size_t index = 0; index < 9 && index < kinds.size(); ++index) {
        const double value = unit["status"][kinds[index].type].number();
        const std::string shown = shownAsBonus(kinds[index]) ? "(+" + number(value) + ")" : number(value);
        const double x = columnsLeft + columnStep * static_cast<double>(index % 3);
        const double y = 5.5 + 10.0 * static_cast<double>(index / 3);
        newText(detail_, kinds[index].name, {.size = 8, .color = cyan, .outline = panelOutline})
            .at(x, y)
            .anchored(anchor::left);
        newText(detail_, shown, {.size = 8, .color = white, .outline = panelOutline})
            .at(x + columnStep - 4, y)
            .anchored(anchor::right);
    }
}

// The two panels share one place, so showing one must hide the other, and each band follows its
// panel.
void TeamScene::showPanel(bool detail) {
    detail_.setVisible(detail);
    detailBand_.setVisible(detail);
    totalsPanel_.setVisible(!detail);
    totalsBand_.setVisible(!detail);
}

// Shows the pressed slot, or closes it on a second press. Opening moves the cursor, shows the
// unit's details or, for an empty slot, the totals, and rebuilds the picker for that slot.
void TeamScene::selectSlot(int slot) {
    detail_.removeChildren();
    // The first press after a guide line marks it as read and takes it away. leadForTheFight then
    // does not repeat that line after the next build, while a line with another key is still
    // shown.
    if (belowLastGuideLevel() && leadLineRead_ != leadLine_) {
        leadLineRead_ = leadLine_;
        removeLocalNavi();
    }
    // The slot pressed last toggles between shown and hidden, whether or not it holds a unit.
    const bool show = lastPressed_ != slot || !slotShown_;
    // Pressing slot 2 three times in a row shows, hides and shows it again; pressing slot 3 after
    // slot 2 shows slot 3 at once.
    lastPressed_ = slot;
    slotShown_ = show;
    const Record unit = unitIn(slot);
    // A slot pressed while it holds a unit keeps the cursor after the next change; an empty one does not, so a unit
    // placed there sends the cursor on to the first slot still empty.
    if (unit.isMap()) kept_ = slot;
    // Closing empties the picker but leaves selected_ and the cursor where they are; the group
    // itself stays for the next buildPicker to replace.
    if (!show) {
        showPanel(false);
        picker_.removeChildren();
        return;
    }
    cursor_.toFront();
    tween::to(cursor_, {.time = 150, .x = slotPlace(slot).x, .y = slotPlace(slot).y, .easing = Easing::OutQuad});
    if (unit.isMap()) drawDetail(unit);
    showPanel(unit.isMap());
    // Set before the picker is built, because its list, and later place and remove, go by this
    // slot.
    selected_ = slot;
    buildPicker();
    // The lesson at state 8 follows a press on any slot, the lead back to the fight only one on an
    // empty slot. If a unit can go in, the finger moves from the slot to the picker.
    if (USER_DATA()["tutorialState"].is(8) || (leadsForTheFight() && !unit.isMap())) {
        // A slot that no unit can go into points the lesson back to one that a unit can.
        if (pickerUnits(USER_DATA()["partners"], USER_DATA()["team"], entry_, shown_, slot).empty()) {
            if (!USER_DATA()["tutorialState"].is(8)) return void(leadForTheFight());
            return pointAtLessonSlot();
        }
        nextNaviGroup_.removeChildren();
        nextNaviGroup_.insert(pointAtPicker());
    }
}

// Slides the board out and builds the next squad in its place. A positive step moves the board to
// the left.
void TeamScene::page(int step) {
    loading::noimgPlayFunc();
    // Changed before the slide, since buildBoard draws whichever squad shown_ names.
    shown_ = pagedSquad(entry_, shown_, step);
    cursor_.setVisible(false);
    tween::to(board_, {.time = 100, .x = step > 0 ? -500.0 : 500.0});
    // The slide takes 100, so the build at 200 finds it finished. The new board is a new group and
    // therefore stands at its normal place.
    after(*this, 200, [this] {
        buildBoard();
        loading::stopFunc();
    });
}

// Replaces the picker. A list that is given was already sorted and filtered by the sort window and
// is shown as it comes; without one, the units for selected_ are gathered and put through the sort
// in force. A locked squad gets an empty group.
void TeamScene::buildPicker(std::optional<std::vector<Record>> sorted) {
    if (picker_.alive()) picker_.remove();
    picker_ = newGroup(main_);
    if (!entry_.editable) return;
    const Group bar = newGroup(picker_).at(screen::middle().x + 135, pickerTop - 14);
    newText(bar, sortChoice_["sortKeyName"].text("戦闘力"), {.size = 10, .color = cyan})
        .anchored(anchor::right)
        .at(-22, 0);
    const Text note = newText(bar, "フィルター適用中", {.size = 10, .color = cyan}).anchored(anchor::right).at(-70, 0);
    note.setVisible(sortChoice_["is_filter"].is(1));
    flashing(note, 2000);
    const Image sort = setImage(bar, "image/ui/card/card_sort.png").scaledBy(0.75).named("sort");
    Push(sort, [this] { openSort(); });
    // The grid has a host of its own so that the scroll's mask cuts the icons and spares the sort
    // bar, which hangs on picker_.
    const Group host = newGroup(picker_);
    const Group grid = newGroup(host).at(40, pickerTop + 30);
    const Image minus = setImage(grid, "image/ui/team/formation_minus.png").named("remove");
    Push(minus, [this] { remove(); });
    std::vector<Record> units =
        sorted.value_or(pickerUnits(USER_DATA()["partners"], USER_DATA()["team"], entry_, shown_, selected_));
    if (!sorted) units = applySortChoice(std::move(units), ListKind::Partner, sortChoice_);
    const std::string key = sortChoice_["sortKey"].text("fp");
    const std::string child = sortChoice_["sortChild"].text("status");
    // Cell 0 holds the remove button, so the units begin at 1.
    int cell = 1;
    for (Record unit : units) {
        (void)roleOfUnit(unit);
        // place reads this number back to choose the voice of the unit.
        unit.set("base_no", baseNo(unit));
        const ShownValue value = shownValueOf(unit, key, child);
        // Five cells to a row: cell 4 stands at (240, 0), cell 5 at (0, 70) and cell 7 at (120,
        // 70).
        const Point at{60.0 * (cell % 5), 70.0 * (cell / 5)};
        const Icon icon =
            newIcon(grid, unit["no"], at, 0,
                    {.level = unit["grade"].number(), .numOther = value.number, .showBg = value.background});
        if (value.text) newText(icon, *value.text, {.size = 8, .color = white, .outline = outlineFull}).at(0, 16);
        icon.named("unit" + unit["pid"].text());
        if (entry_.kind == "union" && resting(unit, static_cast<double>(wallClock()), recoveryTime_))
            restMark(grid, unit, {at.x, at.y + 7}, {at.x, at.y - 9});
        Push(icon, [this, unit] { place(unit); });
        ++cell;
    }
    sc::set({.group = grid,
             .maskGroup = host,
             .controlRect = {screen::middle().x, pickerTop + 4, screen::size().width, 100},
             .scroll = scrollbar::normal});
}

void TeamScene::openSort() {
    // Gathers the units afresh and without the sort in force, so that units hidden by an earlier
    // filter can come back when the player lifts it.
    std::vector<Record> units = pickerUnits(USER_DATA()["partners"], USER_DATA()["team"], entry_, shown_, selected_);
    for (const Record& unit : units)
        (void)roleOfUnit(unit);
    makeSortWindow(*this, units, ListKind::Partner, [this](const std::vector<Record>& list, const Record& choice) {
        // Kept so that the bar names the new sort and later pickers follow it, until buildBoard
        // reads the choice again.
        sortChoice_ = choice;
        buildPicker(list);
    });
}

// Puts the unit into the selected slot at once and then asks the server to keep it; the board is
// redrawn only after the reply has been filed.
void TeamScene::place(const Record& unit) {
    // placeInSlot changes the squad's own record, so the state to go back to has to be a clone
    // taken beforehand.
    const Record before = team().clone();
    placeInSlot(team(), selected_, unit["pid"], USER_DATA()["partners"]);
    // Filling a slot is the goal of the lesson at state 8, so the lesson moves on to 10 here,
    // ahead of the squad's own save. buildBoard then runs tutorialSteps in the new state.
    if (USER_DATA()["tutorialState"].is(8)) {
        USER_DATA().set("tutorialState", 10);
        send(*this, tutorialSaveRequest(10), [this](const Reply&) { nextNaviGroup_.removeChildren(); });
    }
    // Copied now, because the player may press another slot before the reply comes and so change
    // kept_.
    const std::optional<int> kept = kept_;
    save(before, [this, unit, kept] {
        // Static so that the number of the last voice outlives the call and, with units placed in
        // quick succession, the earlier voice is stopped before the next one starts.
        static int voice = 0;
        sound().stop(voice);
        voice = sound().play(teamingVoice(unit["base_no"].integer(unit["no"].integer())));
        buildBoard(kept);
    });
}

void TeamScene::remove() {
    // The verdict weighs the squad, its number of units and whether the slot holds one. Nothing
    // ends without a word, a refusal shows its reason, and only Allowed changes the record.
    const Removal removal = removalOf(entry_, shown_, teamNum_, unitIn(selected_).isMap());
    if (removal == Removal::Nothing) return;
    if (removal != Removal::Allowed) {
        makeNotice(removalText(removal));
        return;
    }
    const Record before = team().clone();
    placeInSlot(team(), selected_, Record(-1), USER_DATA()["partners"]);
    const std::optional<int> kept = kept_;
    save(before, [this, kept] { buildBoard(kept); });
}

// Expects the change to be in the squad's record already and before to be a clone from ahead of
// it. done runs only after a filed save and while the scene lives.
void TeamScene::save(const Record& before, std::function<void()> done) {
    // The reply is taken for the whole run: the squad's record is filed, or put back as it stood, also when the scene
    // has gone by the time the reply comes; only the scene's own steps wait for the scene.
    send(Owner::application(), squadSaveRequest(shown_, team()["team_pid"]),
         [this, visit = gm().visit(), squad = team(), before, done](const Reply& reply) {
             // A second handle on the same squad record, not a copy of its contents: what is set
             // here also changes the squad in USER_DATA.
             Record kept = squad;
             // A reply that succeeds but brings no list of pids is undone like a refused one,
             // though without a notice. The board was never redrawn, so nothing has to be drawn
             // back.
             if (!reply.ok() || !reply["team_info"]["team_pid"].isList()) {
                 // The slot went back as it stood, so that the record and the board still agree.
                 kept.set("team_pid", before["team_pid"]);
                 kept.set("team_no", before["team_no"]);
                 if (visit.alive() && !reply.ok()) makeNoticeWindow(reply.errorText());
                 return;
             }
             fileSquadSave(kept, reply.data(), USER_DATA()["partners"]);
             // The record is filed by now; what follows touches the scene's members and must not
             // run once the scene has gone.
             if (!visit.alive()) return;
             teamHp_.set(std::to_string(shown_), kept["team_hp"]);
             done();
         });
}

// The squad's kind decides where the player returns: daily, union and event squads to their own
// stage views, all other kinds to the card view.
void TeamScene::goBack() {
    layers().front_ui.removeChildren();
    if (entry_.kind == "daily")
        gm().setView("mode_stage", Record::map({{"case", "dailystage"}}));
    else if (entry_.kind == "union")
        gm().setView("mode_union", Record::map({{"case", "mission"}}));
    else if (entry_.kind == "event")
        gm().setView("mode_stage", Record::map({{"case", "eventstage"}, {"view", "team"}}));
    else
        gm().setView("mode_card");
}

void TeamScene::touch(const TouchEvent&) {
    keyboard::release();
}

// The back button and the two guide groups are removed one by one, since removing game_ is not
// relied on to take them along.
void TeamScene::final() {
    leaveScene();
    removeLocalNavi();
    back_.remove();
    if (game_.alive()) game_.remove();
    nextNaviGroup_.remove();
    nextNaviGroup2_.remove();
}

} // namespace torva::old::growth
