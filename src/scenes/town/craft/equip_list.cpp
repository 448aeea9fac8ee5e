/*
 * Lists the owned equipment of one group and opens synthesis or plugin work on the chosen piece. A
 * category tab sets the whole group, a type tab only its type, and both end in showGroup. The
 * pieces are read from the user data at every reload, so a changed piece comes back through
 * showChanged with a current list behind it.
 */
#include "scenes/town/craft/equip_list.hpp"

#include "core/game_state.hpp"
#include "scenes/common/rewards/result_windows.hpp"
#include "scenes/common/units/unit_panels.hpp"
#include "scenes/town/craft/craft_guides.hpp"
#include "scenes/town/craft/gem_window.hpp"
#include "scenes/town/craft/synthesis_window.hpp"
#include "toolkit/layout.hpp"
#include "toolkit/tabs.hpp"

#include <fmt/format.h>

namespace torva::town {
namespace {

struct Category {
    const char* button;
    EquipGroup first;
    // With first.type this bounds the type tabs, both ends included: 6 to 7 gives two tabs.
    int lastType;
    std::string_view typeTabs; ///< Empty for a category of one type.
};

constexpr Category categories[] = {{"btn_only", {true, 1}, 5, "equipTab1"},
                                   {"btn_general", {false, 1}, 5, "equipTab1"},
                                   {"btn_armor", {false, 6}, 7, "equipTab2"},
                                   {"btn_facility", {false, 8}, 8, ""}};

std::vector<Record> ownedIn(const EquipGroup& group) {
    return synthesisRules().members(USER_DATA()["equips"], group);
}

} // namespace

void EquipList::open(Mode mode) {
    mode_ = mode;
    category_ = 0;
    group_ = categories[category_].first;
    // Offset 0 suits the first category, which has type tabs; showGroup works the offset out for
    // later reloads.
    openList(ownedIn(group_), 0);
    addCategories();
    addTypeTabs();
}

void EquipList::addCategories() {
    const Layout prefab = loadPrefabData(listGroup(), "unionTab");
    std::vector<Node> buttons;
    for (const Category& category : categories)
        buttons.push_back(prefab[category.button]);
    // Hidden in plugin mode but still among the buttons, so tab indexes keep matching the
    // categories table.
    prefab["btn_facility"].setVisible(mode_ == Mode::Synthesis);
    TabGroup(buttons, [this](int index) { chooseCategory(index); }).highlight(category_);
}

void EquipList::chooseCategory(int index) {
    category_ = index;
    group_ = categories[index].first;
    // Must come before showGroup, which takes its offset from whether the type tabs exist.
    addTypeTabs();
    showGroup();
}

void EquipList::addTypeTabs() {
    const Category& category = categories[category_];
    typeTabs_.remove();
    // The old tabs are already gone here, so a category of one type has none and its list moves to
    // -20.
    if (category.typeTabs.empty()) return;
    typeTabs_ = newGroup(listGroup()).at(0, -95);
    const Layout prefab = loadPrefabData(typeTabs_, category.typeTabs);
    TabGroup tabs;
    for (int type = category.first.type; type <= category.lastType; ++type)
        tabs.add(prefab[fmt::format("equip{}", type)], [this, type] {
            // The group's other field stays as the category set it, which keeps types 1 to 5 of
            // the first two categories apart.
            group_.type = type;
            showGroup();
        });
    // The first tab stands for first.type, the type group_ already has.
    tabs.highlight(0);
}

void EquipList::showGroup(Record result) {
    reloadList(IconKind::Equip, ownedIn(group_), typeTabs_.alive() ? 0 : -20, std::move(result));
}

void EquipList::showDetail(Group pane, const Record& record) {
    using enum PanelSection;
    const auto showChanged = [this](const Record& changed) { showGroup(changed); };
    if (mode_ == Mode::Plugin) {
        const auto openSlot = [=](int slot) { craftAnime([&] { openGemWindow(pane, record, slot, showChanged); }); };
        makeEquipStatus(pane, record, {.defaultInfo = {Status, EquipSkill, Gem, PluginSet}, .onPluginSlot = openSlot});
        return;
    }
    makeEquipStatus(pane, record,
                    {.defaultInfo = {Status, EquipSkill, PassiveSkill, Button},
                     .changeInfo = {Info},
                     .buttonText = "合成",
                     .pushFunc = [=] { openSynthesisWindow(pane, record, showChanged); }});
    // Asked again at each synthesis detail until the help has played once; from then on the flag
    // spares the call.
    if (!helpShown_) helpShown_ = playSynthesisHelp();
}

} // namespace torva::town
