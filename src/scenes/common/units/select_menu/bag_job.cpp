/*
 * Fills the selection menu with what the player holds, one tab at a time. Opening it for a dinner
 * slot skips the tabs and shows the dishes alone. Otherwise choosing a tab resets the sale and
 * sort controls and then hands the menu a list, except for equipment, where a grid of types comes
 * first and a tap on one leads to its pieces. Items that are boxes get buttons in the pane, and
 * their sequences end by building the menu anew where the player left it.
 */
#include "scenes/common/units/select_menu/bag_job.hpp"

#include "core/game_state.hpp"
#include "core/scene_manager.hpp"
#include "core/units.hpp"
#include "platform/clock.hpp"
#include "platform/tween.hpp"
#include "scenes/common/global_menu/global_menu.hpp"
#include "scenes/common/rewards/item_box.hpp"
#include "scenes/common/units/select_menu/pane_body.hpp"
#include "toolkit/content_list.hpp"
#include "toolkit/press.hpp"

namespace torva::select_menu {
namespace {

// Must follow the order of `Tab`, since a label's index is cast to that enum.
constexpr const char* tabLabels[] = {"アイテム", "素材", "料理", "ジェム", "装備"};

std::vector<Record> itemsThatAre(bool materials) {
    auto items = listedItems();
    std::erase_if(items, [materials](const Record& item) {
        const Record master = _getMaster("item_master", item["no"]);
        // An item without a master entry is left out of both lists.
        return master.absent() || isMaterial(master) != materials;
    });
    return items;
}

std::vector<Record> gems() {
    auto held = USER_DATA()["gem"].values();
    // A gem missing from the table gets a stand-alone master of grade 1, so code that reads
    // `master` finds a grade for it too.
    for (Record& gem : held)
        gem.set("master", _getMaster("gem_master", gem["no"]).orElse(Record::map({{"grade", 1}})));
    return held;
}

} // namespace

void BagJob::open() {
    // No tabs or arrow exist on this path, so choose() must not be called after it.
    if (menu_.options().slot.dinnerSetting) return menu_.showList(SelectList::Dinner, USER_DATA()["dinner"].values());
    menu_.parts()["corner"].setVisible(false);
    addTabs();
    choose(Tab::Items);
}

void BagJob::addTabs() {
    for (const char* label : tabLabels) {
        // Read before the push, so it is the index this tab is about to get. It also sets the
        // height: tab 0 stands at -116, tab 4 at 44.
        const auto index = static_cast<int>(tabs_.size());
        tabs_.push_back(makeGeneralButton(menu_.listGroup(), "image/ui/Team_base_tab.png", label)
                            .at(187, -116 + 40 * index)
                            .onPress([this, index] { choose(static_cast<Tab>(index)); }));
    }
    // The group is what choose() moves from tab to tab, while the image inside it sways between -5
    // and -2. Keeping them apart stops the endless tween from fighting the jumps.
    arrow_ = newGroup(menu_.listGroup());
    tween::to(setImage(arrow_, "image/ui/gacha_arrow.png").scaledBy(0.6).at(-5, 0),
              {.time = 3000, .x = -2, .easing = Easing::ContinuousLoop, .iterations = forever});
}

// Needs the tabs and the arrow, so addTabs() has to run first.
void BagJob::choose(Tab tab) {
    const Button chosen = tabs_[static_cast<int>(tab)];
    for (const Button button : tabs_)
        button.setAlpha(button == chosen ? 1 : 0.8);
    arrow_.setPosition(chosen.position() - Point{25, 0});
    // Withdrawn on every change of tab; only picking an equipment type offers the sale again.
    sale_.offer(false);
    sale_.showCount(tab == Tab::Equipment);
    // The grid of types has nothing to sort, so the button waits until a type's pieces are shown.
    menu_.sortButton().setVisible(tab != Tab::Equipment);
    switch (tab) {
    case Tab::Items: return menu_.showList(SelectList::Item, itemsThatAre(false));
    case Tab::Materials: return menu_.showList(SelectList::Item, itemsThatAre(true));
    case Tab::Dishes: return menu_.showList(SelectList::Dinner, USER_DATA()["dinner"].values());
    case Tab::Gems: return menu_.showList(SelectList::Gem, gems());
    case Tab::Equipment: return showEquipTypes();
    }
}

// The cells come from the master table and not from the pieces held, so a type the player has none
// of still keeps its place.
void BagJob::showEquipTypes() {
    std::map<int, std::vector<Record>> byType;
    for (const Record& equip : listedUnits(USER_DATA()["equips"]))
        byType[equip["equip_type"].integer()].push_back(equip);
    const auto types = tableSort(_getMaster("equip_type_master"), "type");

    // Owns its copies of the types and the pieces, because the grid goes on calling it while
    // scrolling, long after this method has returned.
    const auto drawType = [this, types, byType = std::move(byType)](Group cell, int index) {
        const int type = types[index]["type"].integer();
        const Image sign = newSilhouette(cell, type, 0.8);
        newText(cell, types[index]["equip_genre"].text(), {.size = 9, .color = white}).at(0, 28).fitWidth(52);
        const auto pieces = byType.find(type);
        // Returns before the tap handler is set, so an empty type is faded and does not respond.
        if (pieces == byType.end()) return sign.withAlpha(0.5).changeEffect();
        Push(cell, [this, pieces = pieces->second] {
            menu_.sortButton().setVisible(true);
            menu_.showList(SelectList::Equip, pieces);
            sale_.offer(true);
        });
    };
    newIconGrid(menu_.replaceList(), {.area = {0, -85, 280, 200}, .pitch = {55, 70}}, static_cast<int>(types.size()),
                drawType);
}

void BagJob::addToPane(const PaneView& pane) {
    // The list type is tested first: numbers from the other lists must not be looked up in the
    // item table.
    if (menu_.type() != SelectList::Item || !isBox(_getMaster("item_master", pane.unit["no"]))) return;
    const int boxNo = pane.unit["no"].integer();
    makeGeneralButton(pane.body, "image/ui/detail_BTN.png", "詳細", {.size = 10}).at(58, -95).onPress([this, boxNo] {
        showBoxContents(menu_, boxNo);
    });
    // wayBack() is called at the press, so it records the scroll position of that moment and not
    // the one when the pane was built.
    newPaneButton(pane.foot, "開封").at(-42, 0).onPress([this, boxNo] { openBox(menu_, boxNo, wayBack()); });
    newPaneButton(pane.foot, "一括開封").at(42, 0).onPress([this, boxNo] { openAllBoxes(menu_, boxNo, wayBack()); });
}

Action BagJob::wayBack() const {
    // Captures the parent and position by value and not `this`, since it runs after the box
    // sequence, when this menu may no longer exist.
    return [parent = menu_.root().parent(), position = menu_.scrollPosition()] {
        boxEndFunc();
        makeGlobalMenu("team", {.sideHide = true, .backFunc = [] { gm().setView("mode_team"); }});
        makeSelectMenu(parent, SelectList::Item, {.defSort = true, .boxitemPos = position});
    };
}

} // namespace torva::select_menu
