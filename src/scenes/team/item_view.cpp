/*
 * Shows the player's items and equipment in a shared picker, under tabs that reload its list.
 * Picking a record comes back to `show`, which draws its pane and, in sale mode, also marks
 * equipment for sale. Opening a box and selling pieces both end in a rebuild of the list.
 * `selling_` and `choice_` are the state shared by the tabs, the marks and the sale buttons, and
 * they change together in `setSelling`, through which each tab passes first.
 */
#include "scenes/team/item_view.hpp"

#include "core/game_state.hpp"
#include "core/units.hpp"
#include "platform/tween.hpp"
#include "scenes/common/global_menu/global_menu.hpp"
#include "scenes/common/rewards/item_box.hpp"
#include "scenes/common/rewards/result_windows.hpp"
#include "scenes/common/rewards/reward_window.hpp"
#include "scenes/common/units/owned_units.hpp"
#include "scenes/common/units/sale_window.hpp"
#include "scenes/common/units/unit_panels.hpp"
#include "scenes/common/units/unit_picker.hpp"
#include "toolkit/layout.hpp"
#include "toolkit/tabs.hpp"
#include "toolkit/toast.hpp"

namespace torva::team {
namespace {

/// A list without sub-tabs takes their place too.
constexpr double raisedOffset = -20;
constexpr double sellButtonY = 162;

struct EquipTab {
    std::string_view button;
    bool exclusive;
    int firstType;
    int lastType;
    std::string_view subTabs;
};

// The order follows `ItemViewTab` after its `Item`, because `open` turns that value into a tab
// index: `EquipArmor` is 3, the third row here.
constexpr EquipTab equipTabs[] = {{"equipLimit", true, 1, 5, "equipTab1"},
                                  {"equipNormal", false, 1, 5, "equipTab1"},
                                  {"equipArmor", false, 6, 7, "equipTab2"},
                                  {"equipSub", false, 8, 8, ""}};

/// An equipment type, and whether its pieces are made for one character.
using Bucket = std::pair<int, bool>;

std::map<Bucket, std::vector<Record>> equipmentByBucket() {
    std::map<Bucket, std::vector<Record>> buckets;
    // Pieces whose type is not in the type master are left out. The others are keyed by type and
    // by whether they have an exclusive wearer, so one type can fill two lists.
    for (const Record& equip : USER_DATA()["equips"].values())
        if (const Record type = _getMaster("equip_master", equip["no"])["type"];
            _getMaster("equip_type_master", type).present())
            buckets[{type.integer(), exclusiveWearer(equip) > 0}].push_back(equip);
    return buckets;
}

class ItemView : public std::enable_shared_from_this<ItemView> {
public:
    // The order matters: the buttons and sub-tabs hang on the picker's groups, and selecting the
    // first tab runs `startTab`, which already uses `subTabs_`, `toggle_` and `sell_`. The view
    // must be owned by a shared pointer before this call, or `shared_from_this` throws.
    void open(ItemViewTab first, Action onClose) {
        // The picker keeps this view alive through its handler.
        picker_ = itemSelectMenu(
            IconKind::Item, ListKind::Item, {},
            {.pushFunc = [self = shared_from_this()](const PickerSelection& selection) { self->show(selection); },
             .endFunc = std::move(onClose),
             .isMarked = [this](const Record& record) { return selling_ && choice_.contains(record); }});
        subTabs_ = newGroup(picker_.uiData().listGroup).at(0, -95);
        addSaleButtons();
        addTabs().select(static_cast<int>(first));
    }

private:
    TabGroup addTabs() {
        const Layout piece = loadPrefabData(picker_.uiData().listGroup, "itemTab");
        piece.rootGroup().setPosition({220, -25});
        piece["equipSp"].setVisible(false);
        TabGroup tabs;
        tabs.add(piece["item"], [this] { showItems(); });
        // Holding `tab` by reference is fine, as the table lives as long as the program.
        for (const EquipTab& tab : equipTabs)
            tabs.add(piece[tab.button], [this, &tab] { showEquipTab(tab); });
        return tabs;
    }

    void addSaleButtons() {
        toggle_ = makeGeneralButton(picker_.uiData().optionGroup, "image/ui/btn_buy2.png", "売却")
                      .at(-125, 0)
                      .named("sellMode")
                      .onPress([this] { setSelling(!selling_); });
        sell_ = makeGeneralButton(picker_.uiData().listGroup, "image/ui/btn_buy1.png", "売却", {.size = 15})
                    .named("sell")
                    .onPress([this] { askToSell(); });
    }

    void startTab(bool equipment) {
        // Leaving sale mode also clears the choice, so pieces marked under one tab can't be sold
        // from another.
        setSelling(false);
        subTabs_.removeChildren();
        toggle_.setVisible(equipment);
    }

    void showItems() {
        startTab(false);
        picker_.uiData().infoGroup.removeChildren();
        picker_.reloadList(IconKind::Item, ListKind::Item, listedItems(), raisedOffset);
    }

    void showEquipTab(const EquipTab& tab) {
        startTab(true);
        if (tab.subTabs.empty()) return showBucket({tab.firstType, tab.exclusive}, raisedOffset);
        const Layout piece = loadPrefabData(subTabs_, tab.subTabs);
        TabGroup types;
        // The type number names the button in the layout: the armour tab, with types 6 to 7, looks
        // up "equip6" and "equip7". Selecting index 0 below draws the first type's list.
        for (int type = tab.firstType; type <= tab.lastType; ++type)
            types.add(piece["equip" + std::to_string(type)], [this, type, &tab] {
                showBucket({type, tab.exclusive}, 0);
            });
        types.select(0);
    }

    void showBucket(Bucket bucket, double offset) {
        picker_.uiData().infoGroup.removeChildren();
        // For a kind that the player has none of, the lookup adds an empty list, and the tab shows
        // nothing.
        picker_.reloadList(IconKind::Equip, ListKind::Equip, buckets_[bucket], offset);
    }

    void show(const PickerSelection& selection) {
        using enum PanelSection;
        const Record& record = selection.record;
        if (record["eid"].present()) {
            makeEquipStatus(selection.pane, record,
                            {.defaultInfo = {Status, EquipSkill, Gem, PassiveSkill}, .changeInfo = {Info}});
            // A selection that was not a tap only draws the pane, so it can't mark a piece for
            // sale.
            if (selling_ && selection.tapped) choice_.toggle(record);
            picker_.updateMarks();
        } else if (isBox(_getMaster("item_master", record["no"]))) {
            makeItemInfo(selection.pane, record,
                         {.defaultInfo = {Info, Button, BoxInfo},
                          .buttonText = "解凍",
                          .pushFunc = [this, no = record["no"].integer()] { unpack(no); }});
        } else {
            makeItemInfo(selection.pane, record, {.defaultInfo = {Info}});
        }
    }

    void unpack(int boxNo) {
        requestBoxOpening(picker_, boxNo, BoxAmount::One, onSuccess([this, boxNo](const Reply& reply) {
                              if (reply["equipstatus"].empty())
                                  makeRewardWindow(picker_, reply["box_drop"]);
                              else
                                  makeEquipWindow(picker_, reply["equipstatus"], {.text = "獲得"});
                              // The count is read after the opening. With 3 boxes, 2 remain and
                              // the pane may stay; after the last one, the box is gone, so the
                              // pane is emptied and the first record selected.
                              rebuild(itemCount(boxNo) > 0 ? UnitPicker::Select::Nothing : UnitPicker::Select::First);
                              makeGlobalMenuUpdate();
                          }));
    }

    /// The pane must not go on showing what has left a list that is now empty.
    void rebuild(UnitPicker::Select select) const {
        if (select == UnitPicker::Select::First) picker_.uiData().infoGroup.removeChildren();
        picker_.rebuild(select);
    }

    void setSelling(bool selling) {
        // Both fields are set before `updateMarks`, since `isMarked` reads them to decide which
        // records carry a mark.
        selling_ = selling;
        choice_.clear();
        picker_.updateMarks();
        subTabs_.setVisible(!selling);
        toggle_.setText(selling ? "キャンセル" : "売却");
        // A slide still running would go on moving the button, so it is stopped before the resting
        // place is set. The new slide starts 30 further along and transparent, and ends at the
        // values set here: from 192 to 162 and from alpha 0 to 1.
        tween::cancel(sell_);
        sell_.shown(selling).at(0, sellButtonY).setAlpha(1);
        if (!selling) return toggle_.resetEffect();
        toggle_.changeEffect();
        tween::from(sell_, {.time = 200, .y = sellButtonY + 30, .alpha = 0, .easing = Easing::OutExpo});
    }

    void askToSell() {
        if (choice_.empty()) return makeNoticeWindow("装備が選択されていません");
        confirmSale(picker_, Holding::Equip, choice_.units(), SaleFrame::CheckWindow, [this] {
            // Sale mode ends first, which drops the choice of pieces that have just been sold.
            setSelling(false);
            rebuild(UnitPicker::Select::First);
        });
    }

    std::map<Bucket, std::vector<Record>> buckets_ = equipmentByBucket();
    bool selling_ = false;
    SaleChoice choice_;

    UnitPicker picker_;
    Group subTabs_;
    Button toggle_;
    Button sell_;
};

} // namespace

void openItemView(ItemViewTab first, Action onClose) {
    std::make_shared<ItemView>()->open(first, std::move(onClose));
}

} // namespace torva::team
