/*
 * Shows the pieces that a unit can wear in one slot as a scrolling grid, lets the player sort
 * them, and asks before one is put on. The constructor prepares and sorts the pieces once; that
 * list feeds the first grid and each opening of the sort window, whose answer rebuilds the grid
 * but not the frame. A tap leads to the question, and its second button to the wear request. On
 * success the view closes and the host is told. While `tutorialState` is 15, pointers are laid
 * over the first cell and then over the question's button.
 */
#include "old/growth/outfit/select_view.hpp"

#include "core/game_state.hpp"
#include "core/layers.hpp"
#include "core/request.hpp"
#include "core/saved_files.hpp"
#include "core/scene_manager.hpp"
#include "core/sound_player.hpp"
#include "old/common/data/common_requests.hpp"
#include "old/common/frame/navigator.hpp"
#include "old/common/icon.hpp"
#include "old/common/sort_window.hpp"
#include "old/growth/outfit/equipped_cells.hpp"
#include "old/growth/outfit/requests.hpp"
#include "old/growth/outfit/rules/outfit.hpp"
#include "old/growth/parts/cover_screen.hpp"
#include "old/growth/requests.hpp"
#include "platform/runtime.hpp"
#include "scenes/common/guide/pointer.hpp"
#include "toolkit/back_button.hpp"
#include "toolkit/button.hpp"
#include "toolkit/image.hpp"
#include "toolkit/motion.hpp"
#include "toolkit/press.hpp"
#include "toolkit/scroll_view.hpp"
#include "toolkit/toast.hpp"

#include <algorithm>

namespace torva::old::growth::outfit {
namespace {

constexpr Color sortColor = rgb(75, 229, 252);
constexpr double listTop = 145;
constexpr double listFoot = 65;
constexpr int cellsPerRow = 5;
constexpr double questionHeight = 240;
/// The question's "はい", the second of its two buttons: a sixth of its width right of its middle, 30 above its foot.
constexpr double yesButtonX = 48;
// 240 / 2 - 30 puts it 90 below the question's middle.
constexpr double yesButtonY = questionHeight / 2 - 30;

/// The voice channel of the last unit that spoke here, which the next one stops.
int& lastVoice() {
    // Static, so the channel outlives the view that started the voice; it is 0 until one has been
    // played here.
    static int channel = 0;
    return channel;
}

std::vector<Record> preparedPieces() {
    std::vector<Record> pieces;
    for (const Record& piece : USER_DATA()["equips"].values()) {
        if (!piece.isMap()) continue;
        // The fields are written onto the records of `USER_DATA` themselves, so they are still
        // there when a piece is listed, asked about or worn.
        prepareForSelection(piece, _getMaster("equips", piece["resid"]), _getMaster("items", piece["resid"]));
        pieces.push_back(piece);
    }
    return pieces;
}

std::vector<Record> sortedBy(std::vector<Record> pieces, const Record& choice) {
    // A choice with a filter is handed over whole. Otherwise a plain sort is enough, with the
    // child naming the inner record that holds the key: `atk` is looked up in `sortStatus` for the
    // default choice.
    if (choice["filter"].present() || choice["is_filter"].is(1))
        return applySortChoice(std::move(pieces), ListKind::Equip, choice);
    return tableSort(std::move(pieces), choice["sortKey"].text(), sortOrderNamed(choice["order"].text()),
                     {.child = choice["sortChild"].text()});
}

} // namespace

SelectView::SelectView(SelectHost host) : host_(std::move(host)) {
    buildFrame();
    // The choice has to be read before the sorting and the header, which both use it.
    readSortChoice();
    firstSorted_ = sortedBy(preparedPieces(), choice_);
    buildHeader();
    fillList(firstSorted_);
}

SelectView::~SelectView() {
    close();
}

void SelectView::close() {
    // The back button, a piece put on and the destructor all come here, so the group may already
    // be gone.
    if (view_.alive()) view_.remove();
}

void SelectView::buildFrame() {
    view_ = newGroup(layers().now_front);
    view_.named("equipSelect");
    const Image bg = setImage(view_, "image/ui/bg/BG_common.png").at(screen::middle());
    coverScreen(bg);
    // Added after the background and before the controls, so that touches are held back from the
    // scene below but still reach the buttons and cells.
    newBlocker(view_);
    setImage(view_, "image/ui/bag/bagmaterial_2.png").at(screen::middle().x, 92).sized(screen::size().width, 24);
    setImage(view_, "image/ui/bag/bagmaterial_2.png")
        .at(screen::middle().x, getHeight() - 58)
        .sized(screen::size().width, 24)
        .setYScale(-1);
    setImage(view_, "image/ui/union/79.png").at(screen::middle().x, listTop - 10).sized(screen::size().width, 10);
    setImage(view_, "image/ui/common/fight_drop_bg.png").at(screen::middle().x, 70).sized(200, 32);
    newText(view_, "装備選択", {.size = 20, .color = white, .outline = outlineFull}).at(screen::middle().x, 70);
    newText(view_, "※装備可能なもののみ表示", {.size = 10, .color = white, .outline = outlineFull})
        .anchored(anchor::left)
        .at(12, 112);
    setBackButton(view_, [this] { close(); }).named("selectBack").at(30, 64);
}

void SelectView::readSortChoice() {
    choice_ = defaultEquipSort();
    // The tutorial keeps the default choice, so a saved order or filter does not change which
    // piece comes first under its pointer.
    if (tutorialCheck()) return;
    const Record saved = loadSavedRecord(perServer("sort_data_EQUIP"));
    if (!saved.isMap() || saved["sortKey"].absent()) return;
    // Cloned because the sort window's answer is later written into `choice_`, which should not
    // alter the loaded record.
    choice_ = saved.clone();
    if (choice_["is_filter"].absent()) choice_.set("is_filter", 0);
}

void SelectView::buildHeader() {
    const Group header = newGroup(view_).at(250, 122);
    keyName_ = newText(header, choice_["sortKeyName"].text(), {.size = 10, .color = sortColor})
                   .anchored(anchor::right)
                   .at(14, 0);
    filterText_ = newText(header, "フィルター適用中", {.size = 9, .color = sortColor}).at(-30, -12);
    filterText_.setVisible(choice_["is_filter"].is(1));
    flashing(filterText_, 2000, 1);
    const Button sort = makeGeneralButton(header, "image/ui/card/card_sort.png").at(40, 0);
    sort.setScale(sort.xScale() * 0.5, sort.yScale() * 0.5);
    sort.named("sort").onPress([this] { openSortWindow(); });
}

void SelectView::openSortWindow() {
    // The window gets the list made at construction rather than the one last shown, so one choice
    // does not narrow what the next can offer.
    makeSortWindow(
        host_.owner, firstSorted_, ListKind::Equip, [this](const std::vector<Record>& sorted, const Record& choice) {
            // The view can be closed while the window is still up, and its texts and list are then
            // gone.
            if (!view_.alive()) return;
            // The fields kept are those that the header and `fillList` read; the order is taken
            // straight from the window's choice below.
            choice_.set("sortKey", choice["sortKey"]);
            choice_.set("sortKeyName", choice["sortKeyName"]);
            choice_.set("sortChild", choice["sortChild"]);
            choice_.set("is_filter", choice["is_filter"]);
            keyName_.setText(choice["sortKeyName"].text());
            filterText_.setVisible(choice["is_filter"].is(1));
            // A status key orders by the pieces' summed statuses, which their own rows do not hold by
            // name; the window's filter stands.
            const std::string key = choice["sortKey"].text();
            // Each prepared piece has an entry for all eight status types, even at 0, so looking
            // at the first one tells whether the key is a status. An empty result has no piece to
            // ask and needs no sorting.
            if (sorted.empty() || !sorted.front()["sortStatus"][key].present()) return fillList(sorted);
            choice_.set("sortChild", "sortStatus");
            fillList(tableSort(sorted, key, sortOrderNamed(choice["order"].text()), {.child = "sortStatus"}));
        });
}

void SelectView::fillList(const std::vector<Record>& sorted) {
    // The grid is rebuilt from nothing; a pointer laid over the first cell is part of the old list
    // and goes with it.
    if (list_.alive()) list_.remove();
    list_ = newGroup(view_);
    const Group content = newGroup(list_).at(40, listTop);
    const Record role = host_.slotRoles[host_.slot];
    const Record unitMaster = host_.unit["masterData"];
    const std::string key = choice_["sortKey"].text();
    const std::string child = choice_["sortChild"].text();
    int index = 0;
    for (const Record& piece : sorted) {
        // Skipped pieces do not raise `index`, so they leave no gap in the grid.
        if (!listable(piece, host_.unit, role)) continue;
        // Index 7 falls in column 2 of the second row, at x 120 and y 100.
        const Point at{(index % cellsPerRow) * 60.0, 30 + (index / cellsPerRow) * 70.0};
        // The icon's extra figure is read from the same place as the sort key, so the numbers
        // shown follow the order of the list.
        const Record figure = child.empty() ? piece[key] : piece[child][key];
        // A record without `equip_num` counts as one copy, and one copy is passed to the icon as 0
        // instead of 1.
        const int count = piece["equip_num"].integer(1);
        Icon icon = newIcon(content, piece["resid"], at, count > 1 ? count : 0,
                            {.level = piece["strenlevel"].number(),
                             .mixlevel = piece["mixlevel"].number(),
                             .numOther = figure.asNumber()});
        icon.named("piece" + std::to_string(index));
        if (piece["pid"].integer64() > 0) {
            const Record wearer = USER_DATA()["partners"][piece["pid"].integer64()];
            // A `pid` that `partners` does not hold gets no wearer's mark.
            if (wearer.isMap()) newIcon(icon, wearer["no"], wearerMark).setScale(0.4);
        }
        const std::string label = bonusLabel(bonusOf(unitMaster, piece["masterData"]));
        if (!label.empty()) {
            const Text bonus =
                newText(icon, label, {.size = 7, .color = rgb(255, 230, 90), .outline = outlineFull}).at(0, 26);
            repeatMotionB(bonus, 1000, {.scale = 1.05});
        }
        // The record itself is captured, so a tap does not depend on a position that the next
        // sorting would change.
        Push(icon, [this, piece] { ask(piece); });
        ++index;
    }
    if (index == 0)
        newText(list_, "装備できるものがありません", {.size = 12, .color = white, .outline = outlineFull})
            .at(screen::middle().x, listTop + 60);
    // The visible window runs from `listTop` to 65 above the screen's foot: at a height of 480 it
    // is 480 - 65 - 145 = 270 tall.
    sc::set({.group = content,
             .maskGroup = list_,
             .controlRect = {screen::middle().x, listTop, screen::size().width, getHeight() - listFoot - listTop},
             .scroll = scrollbar::normal});
    if (USER_DATA()["tutorialState"].is(15) && index > 0) pointAtFirstCell();
}

void SelectView::pointAtFirstCell() {
    // The first cell lies at x 40, 30 below `listTop`; the hole is centred 5 lower.
    list_.insert(makeTutoPointCiecle({.hole = {40, listTop + 35}, .xScale = 1.3, .mask = "mask_r"}));
}

void SelectView::ask(Record piece) {
    if (info_.alive()) info_.remove();
    const Bonus bonus = bonusOf(host_.unit["masterData"], piece["masterData"]);
    // This has to come before the window is made, which looks the piece up under the live names.
    lendEarlierRows(piece["resid"]);
    info_ = itemInfo(host_.owner, piece["resid"],
                     {.position = screen::middle(),
                      .height = questionHeight,
                      .equipData = piece,
                      .statusUp = bonus.raised,
                      .special = bonus.exclusive,
                      .button = {"いいえ", "はい"},
                      .onButton = [this, piece](int button) {
                          // On "はい" the window is left standing; it is a child of the view and
                          // goes when the view closes. The other button removes it and, in the
                          // tutorial, lays the pointer over the first cell again.
                          if (button == 2) return wear(piece);
                          if (info_.alive()) info_.remove();
                          if (USER_DATA()["tutorialState"].is(15)) pointAtFirstCell();
                      }});
    if (!info_.alive()) return;
    view_.insert(info_);
    // The guide goes on to the question's "はい", in front of the question.
    if (USER_DATA()["tutorialState"].is(15)) {
        const Point middle = screen::middle();
        view_.insert(makeTutoPointCiecle(
            {.hole = {middle.x + yesButtonX, middle.y + yesButtonY}, .xScale = 1.2, .yScale = 0.8, .mask = "mask_r"}));
        view_.insert(makeLocalNavi("equip1-3_3", {48, 80}, {.boxY = 50}));
    }
    std::optional<std::string> wearer;
    // `listable` has dropped what this unit wears, so the name asked about is another unit's.
    // Without a wearer the optional stays empty and the plain question is shown.
    if (piece["pid"].integer64() > 0)
        wearer = _getMaster("roles", USER_DATA()["partners"][piece["pid"].integer64()]["no"])["name"].text();
    newText(info_, wearQuestion(wearer), {.size = 13, .color = white, .outline = outlineFull}).at(0, 50);
}

void SelectView::wear(Record piece) {
    // The same flag goes into the request and into the filing, so both treat the piece alike, as a
    // stack or as a single.
    const bool multi = piece["equip_num"].integer(1) > 1;
    // Held in a local so that the filing can capture the record without `this`.
    const Record unit = host_.unit;
    // What the unit wears is filed even when the scene has gone by the time the reply comes.
    Request request = wearRequest(unit["pid"], host_.slot, piece["eid"], multi);
    request.files([unit, piece, multi](const Reply& reply) {
        if (reply.ok())
            (void)fileWear(USER_DATA().child("partners"), unit, USER_DATA().child("equips"), piece, multi,
                           reply.data());
    });
    // The host is told last: if it drops this view in its callback, no member is used afterwards.
    send(host_.owner, request, onSuccess([this](const Reply&) {
             speak();
             close();
             if (host_.onEquipped) host_.onEquipped();
         }));
    if (USER_DATA()["tutorialState"].is(15)) {
        USER_DATA().set("tutorialState", 17);
        send(host_.owner, tutorialSaveRequest(17));
    }
}

void SelectView::speak() {
    // The last voice is stopped before the new one starts, so two do not overlap even when
    // different units or views started them.
    sound().stop(lastVoice());
    const int k = chance().between(1, 2);
    lastVoice() = sound().play(equipVoice(host_.unit["no"].integer(), k));
}

bool anyWearable(const Record& unit, const Record& slotRole) {
    // The pieces are prepared anew because `listable` reads their `masterData`; the call therefore
    // writes those fields into `USER_DATA` as well.
    return std::ranges::any_of(preparedPieces(), [&](const Record& piece) { return listable(piece, unit, slotRole); });
}

} // namespace torva::old::growth::outfit
