/*
 * Loads the tables that the warehouse needs, then draws the chosen tab's entries as a scrolling
 * grid of icons that pass their entry to openEntry when pressed. Control runs from init through
 * the load phases in play to initView, which builds the tabs and the sort bar before it selects a
 * tab. Each change of tab, sort or content ends in updateList, which refills shown_ and starts the
 * list again from its top. From then on followScroll keeps cells only for the rows near the view,
 * keyed in cells_ by their index in shown_. The tutorial's steps read shown_ too, so they come
 * after the list has been drawn.
 */
#include "old/growth/warehouse/warehouse_scene.hpp"

#include "base/numbers.hpp"
#include "core/first_visit.hpp"
#include "core/game_state.hpp"
#include "core/layers.hpp"
#include "core/loading_indicator.hpp"
#include "core/music_player.hpp"
#include "core/scene_manager.hpp"
#include "core/settings.hpp"
#include "old/common/data/common_requests.hpp"
#include "old/common/frame/bottom_menu.hpp"
#include "old/common/frame/head_and_menu.hpp"
#include "old/common/frame/load_phases.hpp"
#include "old/common/frame/navigator.hpp"
#include "old/common/frame/scene_exit.hpp"
#include "old/common/frame/top_values.hpp"
#include "old/common/frame/veil_cover.hpp"
#include "old/common/global_views/first_visit_help.hpp"
#include "old/common/icon.hpp"
#include "old/common/sort_window.hpp"
#include "old/growth/parts/cover_screen.hpp"
#include "old/growth/parts/earlier_record.hpp"
#include "old/growth/requests.hpp"
#include "old/growth/warehouse/warehouse_actions.hpp"
#include "platform/clock.hpp"
#include "platform/keyboard.hpp"
#include "scenes/common/guide/pointer.hpp"
#include "toolkit/back_button.hpp"
#include "toolkit/image.hpp"
#include "toolkit/motion.hpp"
#include "toolkit/press.hpp"
#include "toolkit/scroll_view.hpp"
#include "toolkit/text.hpp"

#include <algorithm>

namespace torva::old::growth {
namespace {

constexpr Color tabColor = rgb(162, 243, 255);
constexpr Color sortColor = rgb(75, 229, 252);
// The grid's origin. The tutorial adds the same offsets to a cell's place to find it on the
// screen, so both uses have to stay in step.
constexpr double gridX = 40;
constexpr double gridY = 130;

struct TabButton {
    Tab tab;
    std::string_view label;
};
// The order here is the order on the screen: a tab's column is its place in this array, not the
// value of its enumerator.
constexpr TabButton tabOrder[] = {
    {Tab::Material, "素材"}, {Tab::Equip, "装備"}, {Tab::Data, "データ"}, {Tab::Item, "アイテム"}};

} // namespace

void WarehouseScene::init(const Record& post) {
    bgm().loadPlay("sound/document/bgm/home.wav");
    game_ = newGroup(root());
    bg_ = newGroup(game_);
    main_ = newGroup(game_);
    list_ = newGroup(main_);
    buttons_ = newGroup(main_);
    popups_ = newGroup(main_);
    // This group hangs on the root beside game_, not under it, so final has to empty it
    // separately.
    pointers1_ = newGroup(root());
    makeHeadAndMenu("bag");
    phase_ = 0;
    tab_ = tabNamed(post["tab"].text(), tutorialCheck());
    // An empty name means that initView sets no back button.
    oldView_ = post["oldView"].text();
    // A first value only: updateList puts the tab's own choice in its place when it is called
    // without a list.
    sortChoice_ = defaultSortChoice(Tab::Item);
}

void WarehouseScene::play() {
    (void)stepLoadPhases(phase_,
                         {.settleFirst = true, .load = [this] { loadMasters(); }, .show = [this] { initView(); }});
}

// Brings in the shared player state first, then the two equipment tables, which are asked for only
// when one of them is not held yet. Phase 10 marks the end of the loading on either way.
void WarehouseScene::loadMasters() {
    prepareEarlierState(*this, {"items", "equips", "roles", "role_resources"}, [this] {
        if (_getMaster("equip_lv_costs").isMap() && _getMaster("equip_resolves").isMap()) {
            phase_ = 10;
            return;
        }
        send(*this, mastersRequest({"equip_lv_costs", "equip_resolves"}), [this](const Reply& reply) {
            // The phase moves on whatever the reply holds. A table that the reply lacks is left as
            // it was.
            phase_ = 10;
            for (const char* table : {"equip_lv_costs", "equip_resolves"})
                if (reply["db"][table].isCollection()) DB_MASTER_DATA().set(table, reply["db"][table]);
        });
    });
}

// Can run more than once, since the tutorial's actions call it again through the host, so it
// empties the ground and the buttons first; updateList does the same for the list. The order below
// matters: selectTab recolours the buttons that buildTabs made, and updateList writes to the texts
// that buildSortBar made.
void WarehouseScene::initView() {
    bg_.removeChildren();
    buttons_.removeChildren();
    coverScreen(setImage(bg_, "image/ui/bg/BG_common.png").at(screen::middle()));
    setImage(buttons_, "image/ui/common/titlematerial.png").at(screen::middle().x, 55);
    newText(buttons_, "倉庫", {.size = 14, .color = white, .outline = outlineFull}).at(screen::middle().x, 55);
    if (!oldView_.empty())
        setBackButton(buttons_, [this] {
            // A name known with the "old." prefix leads to an earlier scene. Another name goes to
            // the scene manager as it stands, with "bag" as the view to come back to.
            if (!gm().knows("old." + oldView_)) return openEarlierScene(oldView_);
            layers().front_ui.removeChildren();
            gm().setView(oldView_, Record::map({{"oldView", "bag"}}));
        });
    const Button help = makeGeneralButton(buttons_, "image/ui/common/generic_pict_question.png");
    help.setScale(help.xScale() * 0.4, help.yScale() * 0.4);
    help.at(screen::size().width - 18, 55).named("help").onPress([this] { openHelp(); });
    buildTabs();
    buildSortBar();
    selectTab(tab_);
    tutorialSteps();
}

// Places the buttons 80 apart from x = 40, so the four stand at 40, 120, 200 and 280. A rebuilt
// view overwrites the handles in tabButtons_, so selectTab never reaches for the buttons that were
// removed.
void WarehouseScene::buildTabs() {
    int column = 0;
    for (const auto& [tab, label] : tabOrder) {
        const Button button =
            makeGeneralButton(buttons_, "image/ui/bag/bagbutton_0.png", label, {.size = 18, .color = tabColor});
        button.setScale(button.xScale() * 0.6, button.yScale() * 0.6);
        button.at(40 + column * 80.0, 82).named(std::string("tab") + std::to_string(static_cast<int>(tab)));
        button.onPress([this, tab] { selectTab(tab); });
        tabButtons_[tab] = button;
        ++column;
    }
}

void WarehouseScene::selectTab(Tab tab) {
    tab_ = tab;
    // A list sorted for the former tab must not be drawn again under this one.
    sortedList_.reset();
    for (const auto& [each, button] : tabButtons_)
        if (each == tab)
            button.resetEffect();
        else
            button.changeEffect();
    switch (tab) {
    case Tab::Item:
    case Tab::Material: updateList(); break;
    case Tab::Equip:
        send(*this, equipListRequest(), [this](const Reply& reply) {
            if (reply["equips"].isCollection()) {
                // The reply's pieces are filed anew under their eid, and the new map replaces the
                // held one whole, so a piece that the reply no longer lists goes. A piece without
                // a number for its eid is left out.
                Record equips = Record::map();
                for (const Record& piece : reply["equips"].values())
                    if (piece["eid"].asNumber()) equips.set(piece["eid"].integer64(), piece);
                USER_DATA().set("equips", equips);
            }
            // Another tab may have been chosen while the request was out; drawing then would throw
            // that tab's scroll position and sorting away. When the reply has no pieces, the list
            // is drawn from what is already held.
            if (tab_ == Tab::Equip) updateList();
        });
        showFirstVisitHelp(popups_, "compose", "image/ui/tutorial/tutorialImage10.png");
        break;
    case Tab::Data:
        updateList();
        showFirstVisitHelp(popups_, "bagdata", "image/ui/tutorial/tutorialImage6.png");
        break;
    }
}

void WarehouseScene::buildSortBar() {
    const Group bar = newGroup(buttons_).at(screen::middle().x + 135, 120);
    // Made empty: updateList writes the sort key's name here and shows or hides the filter's note
    // beside it.
    sortLabel_ = newText(bar, "", {.size = 10, .color = sortColor}).anchored(anchor::right).at(-30, 0);
    filterText_ =
        newText(bar, "フィルター適用中", {.size = 10, .color = sortColor}).anchored(anchor::right).at(-30, -12);
    flashing(filterText_, 2000, 1);
    const Button sort = makeGeneralButton(bar, "image/ui/card/card_sort.png");
    sort.setScale(sort.xScale() * 0.5, sort.yScale() * 0.5);
    sort.at(-10, 0).named("sort").onPress([this] { openSortWindow(); });
}

void WarehouseScene::openSortWindow() {
    // The window starts from the list that it last gave for this tab, or from the tab's default
    // order when there is none.
    std::vector<Record> list = sortedList_.value_or(sortedForTab(tab_, USER_DATA(), tutorialCheck()));
    makeSortWindow(*this, std::move(list), sortKindOf(tab_),
                   [this](const std::vector<Record>& sorted, const Record& choice) {
                       // The choice has to be set before the list is drawn, because updateList
                       // keeps sortChoice_ when it is handed a list and takes the label and the
                       // filter's note from it.
                       sortChoice_ = choice;
                       updateList(sorted);
                   });
}

// Draws the list from its top. A list passed in is remembered for later redraws; without one, both
// the choice and the order are worked out again from the player's data.
void WarehouseScene::updateList(std::optional<std::vector<Record>> list) {
    list_.removeChildren();
    // The cells have gone with list_'s children. Were their indices to stay in the map,
    // followScroll would take them for built and leave gaps.
    cells_.clear();
    if (list) {
        sortedList_ = list;
    } else {
        sortChoice_ = sortChoiceFor(tab_, tutorialCheck());
        list = sortedForTab(tab_, USER_DATA(), tutorialCheck());
    }
    sortLabel_.setText(sortChoice_["sortKeyName"].text());
    filterText_.setVisible(sortChoice_["is_filter"].is(1));
    // Entries that are not drawn take no place in the grid, so an index in cells_ or a cell's name
    // counts in shown_, not in the remembered list.
    shown_.clear();
    for (const Record& entry : *list)
        if (isDrawn(entry)) shown_.push_back(entry);
    if (shown_.empty()) setImage(list_, "image/ui/base/no_data.png").at(screen::middle());
    const Group host = newGroup(list_);
    const Group content = newGroup(host).at(gridX, gridY);
    cellLayer_ = newGroup(content);
    // The first entry settles the layout for the whole list, which holds one kind of cell.
    const bool equipment = !shown_.empty() && isEquipmentNo(shown_.front()["no"].integer64());
    // The entry at index cellColumns is the first of the second row, so the difference in y is the
    // height of one row with its gap.
    rowPitch_ = cellOf(cellColumns, equipment).y - cellOf(0, equipment).y;
    const double bottom = getHeight() - setting().FOOTER_HEIGHT;
    viewHeight_ = bottom - gridY;
    // Only the rows in sight are built, so the scroll view takes its range from a stand-in as tall as every row.
    followScroll(0);
    if (const auto first = cells_.find(0); first != cells_.end()) {
        const Bounds cell = first->second.boundsInParent();
        // Rounded up, so that a part-filled last row counts: with 5 columns, 11 entries would give
        // (11 + 4) / 5 = 3 rows.
        const int rows = (static_cast<int>(shown_.size()) + cellColumns - 1) / cellColumns;
        // One cell's height and a pitch for each further row: 3 rows of cells 50 high at a pitch
        // of 60 would make 170.
        const double height = cell.height() + (rows - 1) * rowPitch_;
        newRect(content, 1, height).at(cell.center().x, cell.top + height / 2).filled(transparent);
    }
    listView_ = sc::set({.group = content,
                         .maskGroup = host,
                         .controlRect = {screen::middle().x, gridY, screen::size().width, viewHeight_},
                         .scroll = scrollbar::normal});
    // Hung on content, which the next updateList removes together with the rest of the list.
    onFrame(content, [this] { followScroll(listView_.getYpos()); });
}

void WarehouseScene::followScroll(double scrolled) {
    // A row of slack either way covers what a fling moves before the next frame.
    const double top = scrolled / rowPitch_;
    // With a pitch of 60, a view 400 high and a scroll of 150, the top is 2.5 and the bottom 9.17,
    // so rows 2 to 9 are in sight and rows 1 to 10 are built. The max keeps a list pulled beyond
    // its top from giving negative indices, and the min stops at the last entry.
    const int count = static_cast<int>(shown_.size());
    const int first = std::max(floorToInt(top) - 1, 0) * cellColumns;
    const int end = std::min((floorToInt(top + viewHeight_ / rowPitch_) + 2) * cellColumns, count);
    // Each cell that falls out of the range is removed from the screen as well as from the map.
    // Cells that stay in range are left alone, so a list at rest builds nothing from frame to
    // frame.
    std::erase_if(cells_, [&](const auto& cell) {
        const bool gone = cell.first < first || cell.first >= end;
        if (gone) cell.second.remove();
        return gone;
    });
    for (int index = first; index < end; ++index)
        if (!cells_.contains(index))
            cells_[index] = drawCell(cellLayer_, shown_[static_cast<std::size_t>(index)], index);
}

Group WarehouseScene::drawCell(Group content, const Record& entry, int index) {
    const bool equipment = isEquipmentNo(entry["no"].integer64());
    const Cell cell = cellOf(index, equipment);
    Icon icon;
    if (equipment) {
        const int stack = stackSize(entry);
        // The value that the list is sorted by is shown on the icon when it is a number; otherwise
        // the icon gets none.
        const Record value = sortValueOf(entry, sortChoice_);
        icon = newIcon(content, entry["no"], {cell.x, cell.y}, stack > 1 ? stack : 0,
                       {.level = entry["strenlevel"].number(),
                        .mixlevel = entry["mixlevel"].number(),
                        .numOther = value.asNumber() ? std::optional(value.number()) : std::nullopt});
        if (stack > 1) icon.setNumText(stack);
        // A pid above 0 names the partner who wears the piece, and that partner's icon is set
        // small upon it.
        if (entry["pid"].number() > 0) {
            const Record wearer = USER_DATA()["partners"][entry["pid"].integer64()];
            newIcon(icon, wearer["no"], wearerMark).setScale(0.4);
        }
    } else {
        icon = newIcon(content, entry["no"], {cell.x, cell.y}, shownCount(entry, USER_DATA()));
    }
    icon.named("cell" + std::to_string(index));
    Push(icon, [this, entry] { pressCell(entry); });
    return icon;
}

void WarehouseScene::pressCell(const Record& entry) {
    // The actions get callbacks instead of the scene's members: redraw keeps the present sorting,
    // while tutorialOn builds the whole view again.
    const WarehouseHost host{.owner = *this,
                             .popups = popups_,
                             .pointers = pointers1_,
                             .redraw = [this] { redraw(); },
                             .tutorialOn = [this] { initView(); },
                             .refreshHead = [] { makeGlobalMenuUpdate(); }};
    openEntry(host, entry);
}

void WarehouseScene::redraw() {
    // With a remembered list this keeps its order and choice; with none, updateList reads the
    // player's data afresh, so changed counts show.
    updateList(sortedList_);
}

void WarehouseScene::openHelp() {
    showHelpPictures(popups_, {"image/ui/tutorial/tutorialImage10.png", "image/ui/tutorial/tutorialImage6.png",
                               "image/ui/tutorial/tutorialImage8.png"});
}

void WarehouseScene::tutorialSteps() {
    const Point middle = screen::middle();
    const Record state = USER_DATA()["tutorialState"];
    if (state.is(13)) {
        pointers1_.removeChildren();
        // The cell of the first box; a player who has opened the boxes meanwhile goes on to the equipment's step.
        const auto box = std::ranges::find_if(
            shown_, [](const Record& entry) { return itemKindOf(entry["item_type"].integer(-1)) == ItemKind::Box; });
        // The state is set before the request goes out, so the second call, made on the reply,
        // finds 15 and takes the other branch.
        if (box == shown_.end()) {
            USER_DATA().set("tutorialState", 15);
            send(*this, tutorialSaveRequest(15), [this](const Reply&) { tutorialSteps(); });
            return;
        }
        // The place is that of an unscrolled list, which holds here because a freshly drawn list
        // stands at its top.
        const Cell first = cellOf(static_cast<int>(box - shown_.begin()), false);
        pointers1_.insert(makeTutoPointCiecle(
            {.hole = {gridX + first.x, gridY + first.y}, .xScale = 1.3, .yScale = 1.3, .mask = "mask_r"}));
    } else if (state.is(15)) {
        const Group navi = makeLocalNavi("equip1-1_1", {80, middle.y + 20});
        // Put under main_, so it goes with game_ if the scene is left before the tap.
        main_.insert(navi);
        // The catcher goes with this visit, and the tap is bound to it too.
        guideCatcher(Owner(*this).bind([this, navi] {
            navi.remove();
            USER_DATA().set("tutorialState", 15);
            send(*this, tutorialSaveRequest(15), [this](const Reply&) {
                const Point middle = screen::middle();
                // Over the bottom menu, whose units button it marks, so it stays where it darkens the menu too. The
                // hole reaches over the edges of the button's neighbours, which stay under the veil.
                const Point hole{middle.x + 63, screen::size().height - 40};
                keepAllButUnderVeil(makeTutoPointCiecle({.hole = hole, .xScale = 1.2, .yScale = 1.3, .mask = "mask_r"}),
                                    pointerHole(hole, 1.2, 1.3), bottomMenuCell("card"));
            });
        }));
    }
}

void WarehouseScene::touch(const TouchEvent& event) {
    (void)event;
    keyboard::release();
}

void WarehouseScene::final() {
    leaveScene();
    // Neither these pointers nor the circle over the bottom menu hangs under game_, so removing
    // game_ alone would leave them on the screen.
    pointers1_.removeChildren();
    removeTutoPointer();
    game_.remove();
}

} // namespace torva::old::growth
