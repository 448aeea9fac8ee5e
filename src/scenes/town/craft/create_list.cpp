/*
 * Shows the recipes by category and turns a chosen one into a product. The recipes are kept from
 * open, so changing tabs filters the stored record without another request. category_ is the
 * shared state: it picks the field to list, the class strip, the detail layout and the kind of
 * creation request. After a reply, the products are shown and the list is reloaded with the last
 * of them.
 */
#include "scenes/town/craft/create_list.hpp"

#include "core/request.hpp"
#include "core/units.hpp"
#include "core/vocabulary.hpp"
#include "scenes/common/guide/tutorial.hpp"
#include "scenes/common/rewards/result_windows.hpp"
#include "scenes/common/rewards/reward_window.hpp"
#include "scenes/common/units/unit_panels.hpp"
#include "scenes/town/craft/craft_guides.hpp"
#include "scenes/town/requests.hpp"
#include "toolkit/label.hpp"
#include "toolkit/layout.hpp"
#include "toolkit/tabs.hpp"

namespace torva::town {
namespace {

struct Category {
    const char* button;
    const char* field;
    IconKind kind;
    // The item category leaves these at zero; showClasses returns before reading them.
    std::array<int, 3> classes; ///< Who can wear its equipment.
};

constexpr Category categories[] = {{"btn_top_weapon", "topWeaponData", IconKind::Equip, {2, 1, 3}},
                                   {"btn_back_weapon", "backWeaponData", IconKind::Equip, {4, 6, 5}},
                                   {"btn_item", "itemData", IconKind::Item, {}}};

constexpr double listOffset = -20;

} // namespace

void CreateList::open(const Record& recipes) {
    recipes_ = recipes;
    // Reset before the list opens, since showDetail depends on the category. The tabs and the
    // class strip come after openList because they are drawn into listGroup().
    category_ = 0;
    openList(recipes_[categories[category_].field].values(), listOffset);
    addTabs();
    showClasses();
    pointAtCreateButton();
}

void CreateList::addTabs() {
    const Layout prefab = loadPrefabData(listGroup(), "craftTab");
    std::vector<Node> buttons;
    for (const Category& category : categories)
        buttons.push_back(prefab[category.button]);
    TabGroup(buttons, [this](int index) {
        // Set first: both calls below read it.
        category_ = index;
        showClasses();
        showRecipes();
    }).highlight(category_);
}

bool CreateList::showsItems() const {
    return categories[category_].kind == IconKind::Item;
}

void CreateList::showClasses() {
    // The old strip goes before the test, so switching to items leaves none behind.
    classes_.remove();
    if (showsItems()) return;
    classes_ = newGroup(listGroup()).at(0, 146);
    newRoundedRect(classes_, 330, 22, 4).filled(black.withAlpha(0.85));
    newLabel(classes_, "装備可能車種", 10, {-157, 0}, rgb(255, 230, 60));
    // The three classes stand at x = -70, 10 and 90, each name 12 to the right of its icon. An
    // unknown class falls back to the name of a default CharaType.
    for (double x = -70; const int vehicle : categories[category_].classes) {
        setImage(classes_, classIconPath(vehicle)).sized(18, 18).at(x, 0);
        newLabel(classes_, getCharaType(vehicle).value_or(CharaType()).name, 10, {x + 12, 0});
        x += 80;
    }
}

void CreateList::showRecipes(Record result) {
    const Category& category = categories[category_];
    reloadList(category.kind, recipes_[category.field].values(), listOffset, std::move(result));
}

void CreateList::showDetail(Group pane, const Record& record) {
    using enum PanelSection;
    // The press holds its own copy of the record, so it does not depend on the reference passed
    // in. showsItems() then selects the panel, with box contents for items and gem slots and
    // passive skills for equipment.
    PanelOptions options{.buttonText = "作成", .pushFunc = [this, record] { create(record); }};
    if (showsItems()) {
        options.defaultInfo = {Info, Material, Button, BoxInfo};
        makeItemInfo(pane, record, std::move(options));
    } else {
        options.defaultInfo = {Status, Material, GemSlot, PassiveSkill, Button};
        options.changeInfo = {Info};
        makeEquipStatus(pane, record, std::move(options));
    }
}

void CreateList::create(const Record& recipe) {
    craftAnime([&] {
        OnReply show = onSuccess([this](const Reply& reply) { showProducts(reply); });
        // Item requests belong to the window. Equipment requests belong to the application, so
        // they are not tied to the window's life; the window goes to endingTutorialStep instead,
        // which wraps the reply for the Craft step. craftCount_ applies to both and is not reset
        // by open.
        if (showsItems())
            requestCreation(window(), recipe, CraftType::Item, craftCount_, std::move(show));
        else
            requestCreation(Owner::application(), recipe, CraftType::Equipment, craftCount_,
                            endingTutorialStep(TutorialStep::Craft, window(), std::move(show)));
    });
}

void CreateList::showProducts(const Reply& reply) {
    const Record products = reply["equipstatus"];
    if (showsItems())
        makeRewardWindow(window(), products);
    else
        makeEquipWindow(window(), products, {.text = "獲得"}, playAfterFirstCreation);
    // Records count from 1, so size() is the index of the last entry: of three products,
    // products[3] is passed on.
    showRecipes(products[products.size()]);
}

} // namespace torva::town
