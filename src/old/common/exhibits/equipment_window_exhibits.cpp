/*
 * Puts a page on the bench from which the equipment windows and requests can be tried on fixed
 * sample pieces. `addEquipmentWindowExhibits` registers `showPage`, which wraps each entry of
 * `pageExhibits` so that the local data is ready before the entry runs. The slot and set windows
 * also need a strengthening check, so their openers go through `withCheck` and open the window
 * from its reply. Most windows report their closing through a notice.
 */
#include "old/common/exhibits/equipment_window_exhibits.hpp"

#include "core/layers.hpp"
#include "old/common/bench.hpp"
#include "old/common/data/local_database.hpp"
#include "old/common/data/local_readers.hpp"
#include "old/common/data/script_request.hpp"
#include "old/common/equipment/equip_request.hpp"
#include "old/common/equipment/evo_material_mix_window.hpp"
#include "old/common/equipment/evo_window.hpp"
#include "old/common/equipment/sell_window.hpp"
#include "old/common/equipment/set_slot_window.hpp"
#include "old/common/equipment/slot_lv_window.hpp"
#include "old/common/equipment/strengthening_result_window.hpp"
#include "old/common/frame/top_values.hpp"
#include "toolkit/toast.hpp"

#include <fmt/format.h>

namespace torva::old {
namespace {

/// The veteran's pieces that the page works on: the worn blade with set materials, and a spare bow.
constexpr std::int64_t blade = 11;
constexpr std::int64_t bow = 14;
// Used just for the sale of a piece of equipment.
constexpr std::int64_t helmet = 15;

/// Asks for the piece's strengthening check, as the equipment detail does, and hands it on.
void withCheck(Owner bench, std::int64_t id, std::function<void(const Record&)> open) {
    // The opener is moved into the reply's callback, because the reply can come after this
    // function has returned.
    retryGetDBdata(bench, "equipment.php", ScriptBody("strengeqCheck").item("equipid", id),
                   [open = std::move(open)](const Record& reply) { open(reply); });
}

// Shows the closing result as JSON, so the fields a window hands back, such as `reload`, can be
// read on the spot.
void reportClosed(const Record& result) {
    makeNotice("閉じました " + result.json());
}

// An empty `slot` is passed on as it is and leaves the choice of slot to the window. The bench
// owns the request, while the window itself opens in `front_ui`.
void openSlotWindow(Owner bench, std::int64_t id, std::optional<int> slot) {
    withCheck(bench, id,
              [id, slot](const Record& check) { makeSlotLv(layers().front_ui, id, slot, reportClosed, check); });
}

void openSetWindow(Owner bench, std::int64_t id, int slot, bool materialOnly) {
    withCheck(bench, id, [bench, id, slot, materialOnly](const Record& check) {
        // The piece and its slot layout are read once the check has come, not when the button is
        // pressed. The layout's key is built from the slot index: slot 2 reads "slot2no".
        const Record piece = loadEquipsData(id);
        const Record layout = getEquipSlotMaster(piece);
        makeSetSlotWindow(bench,
                          {.slotIndex = slot,
                           .equipId = id,
                           .slotItemNo = layout[fmt::format("slot{}no", slot)].integer(),
                           .response = check,
                           .materialFlag = materialOnly},
                          [] { makeNotice("素材セットを閉じました"); });
    });
}

void showResult(Owner) {
    const Record before = loadEquipsData(blade);
    // The clone keeps the raised values out of `before`; without a difference between the two
    // there would be nothing to show. With `zeroView` and `equalView` off, statuses that did not
    // rise, or that end at 0 or below, stay off the list, while the power shows its "(+24)" beside
    // the thumbnail.
    Record after = before.clone();
    after.set("power", before["power"].number() + 24);
    after.set("atk", before["atk"].number() + 12);
    after.set("lv", before["lv"].number() + 1);
    makeStrengtheningResultWindow(
        layers().front_ui, "熟練度アップ!",
        {.before = before, .after = after, .bgType = "lv", .zeroView = false, .equalView = false});
}

const std::vector<bench::Exhibit>& pageExhibits() {
    // Built on the first call and kept. The entries are bare openers that expect the local
    // database to be prepared, so they are to be run through the wrapping in `showPage`. In the
    // equip entries, -1 in place of a piece's id takes the weapon off.
    static const std::vector<bench::Exhibit> exhibits{
        {"素材強化: スロットを選ぶ", [](Owner bench) { openSlotWindow(bench, blade, std::nullopt); }},
        {"素材強化: スロット1", [](Owner bench) { openSlotWindow(bench, blade, 1); }},
        {"素材セット: 合成あり", [](Owner bench) { openSetWindow(bench, blade, 2, false); }},
        {"素材セット: 弓のスロット1", [](Owner bench) { openSetWindow(bench, bow, 1, false); }},
        {"素材の表示だけ", [](Owner bench) { openSetWindow(bench, blade, 3, true); }},
        {"装備する: 弓をリーネに",
         [](Owner bench) { saveSetEquip(bench, 102, 1, bow, [](const Record& reply) { makeNotice(reply.json()); }); }},
        {"装備する: 刀をリーネに (他の人が装備中)", [](Owner bench) { saveSetEquip(bench, 102, 1, blade); }},
        {"装備を外す: リーネの武器", [](Owner bench) { saveSetEquip(bench, 102, 1, -1); }},
        {"売却: 兜", [](Owner) { makeSellWindow("eq", {loadEquipsData(helmet)}, reportClosed); }},
        {"売却: 鉄鉱石",
         [](Owner) {
             Record ore = loadItemData(2401);
             makeSellWindow("item", {ore}, reportClosed);
         }},
        {"昇華: 弓", [](Owner) { (void)makeEvoWindow(layers().front_ui, bow, reportClosed); }},
        {"強化結果", showResult},
        {"昇華素材合成", [](Owner) { makeEvoMaterialMixWindow(layers().front_ui, 2000, reportClosed); }},
    };
    return exhibits;
}

/// The windows read the local tables and the balances, which the earlier login would have filled.
void showPage(Owner bench) {
    std::vector<bench::Exhibit> exhibits;
    for (const bench::Exhibit& exhibit : pageExhibits())
        exhibits.push_back({exhibit.caption, [open = exhibit.open](Owner host) {
                                // Runs on each press, in a fixed order: the database first, then
                                // the top values, then the window. `host` and `open` are captured
                                // by value because the preparation may finish after the press
                                // handler has returned.
                                prepareLocalDatabase(host, [host, open] {
                                    setTopValue();
                                    open(host);
                                });
                            }});
    bench::showPage(bench, exhibits);
}

} // namespace

// The page is added to the bench only when this is called; its exhibits are not built until the
// page is shown.
void addEquipmentWindowExhibits() {
    bench::add("装備の窓", showPage);
}

} // namespace torva::old
