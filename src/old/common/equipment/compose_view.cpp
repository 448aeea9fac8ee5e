/*
 * Lets the player place up to five spare pieces for a target piece, previews the gauge and the
 * cost, and sends the composition after a confirmation. One `ComposeView` is attached to the
 * screen's root group and ends with it. `slots_` holds indices into `candidates_`; picking and
 * unslotting change both, and `refresh` redraws the slots, the cost and the preview from them. A
 * successful reply is filed into the user data whether or not the screen still stands. If it does,
 * an animation follows, which ends by leaving for the scene of origin or by building a new screen.
 */
#include "old/common/equipment/compose_view.hpp"

#include "core/game_state.hpp"
#include "core/layers.hpp"
#include "core/request.hpp"
#include "core/scene_manager.hpp"
#include "core/sorting.hpp"
#include "core/sound_player.hpp"
#include "old/common/draw_text.hpp"
#include "old/common/equipment/equipment_composition.hpp"
#include "old/common/equipment/equipment_costs.hpp"
#include "old/common/equipment/equipment_status_rows.hpp"
#include "old/common/frame/popup.hpp"
#include "old/common/frame/top_values.hpp"
#include "old/common/icon.hpp"
#include "old/common/sort_window.hpp"
#include "platform/display.hpp"
#include "platform/tween.hpp"
#include "toolkit/back_button.hpp"
#include "toolkit/button.hpp"
#include "toolkit/image.hpp"
#include "toolkit/motion.hpp"
#include "toolkit/press.hpp"
#include "toolkit/scroll_view.hpp"
#include "toolkit/text.hpp"
#include "toolkit/toast.hpp"
#include "toolkit/window.hpp"

#include <array>

namespace torva::old {
namespace {

constexpr int composeRequest = 4040;
constexpr int coinItem = 10001;
constexpr int slotCount = 5;
constexpr double gaugeLength = 150;
constexpr std::string_view sortKeys[] = {"hp",           "atk",      "def",  "anti_tank",
                                         "anti_missile", "guidance", "crit", "crit_dam"};

// The layout of a screen of 320 by 565, fitted onto the portrait screen's 480.
constexpr double windowY = 95;
constexpr double costY = 162;
constexpr double hintY = 178;
constexpr double slotY = 208;
constexpr double listTop = 240;
constexpr double listHeight = 140;
constexpr double startY = 432;

// Whatever is not "equip" leads to the bag.
std::string sceneOf(std::string_view origin) {
    return origin == "equip" ? "mode_equip" : "mode_bag";
}

// A piece of the list with its selection state. `grey` stands only while `free` is 0.
struct Candidate {
    Record record;
    Icon icon;
    Node grey;
    // Copies not placed yet: a stack of 3 with one copy in a slot has 2.
    int free = 1;
    // The slot that the latest pick filled; a press on `grey` empties it again.
    int lastSlot = -1;
};

// Lives as long as `root_`, to which it is attached: after `root_.remove()` no member may be
// touched.
class ComposeView {
public:
    ComposeView(Group root, Record equip, std::string origin, std::function<void()> onEnd)
        : root_(root), equip_(std::move(equip)), origin_(std::move(origin)), onEnd_(std::move(onEnd)),
          size_(screen::size()) {}

    void build() {
        const Shape background =
            newRect(root_, size_.width, size_.height).at(size_.width / 2, size_.height / 2).filled(rgb(18, 26, 40));
        setImage(root_, "image/ui/bg/BG_common.png")
            .at(size_.width / 2, size_.height / 2)
            .sized(size_.width, size_.height);
        touchOff(background);
        const std::string origin = origin_;
        // The handler holds a copy of the origin instead of `this`. `onEnd_` is not called on this
        // way out.
        const Image back = setBackButton(layers().front_ui, [origin] {
                               layers().front_ui.removeChildren();
                               gm().setViewWhenFree(sceneOf(origin));
                           }).named("composeBack");
        // The button stands on the layer above the scenes: it goes with the screen, however the screen is left.
        root_.onRemove([back] { back.remove(); });
        // `refresh` comes last because it writes to the texts, gauges, slot group and start button
        // that the other steps create.
        addWindow();
        addDecorations();
        addSlots();
        addCandidates();
        refresh();
    }

private:
    [[nodiscard]] int mixlevel() const { return equip_["mixlevel"].integer(); }
    [[nodiscard]] int progress() const { return equip_["mixlevelProgress"].integer(); }
    // A level takes `mixlevel + 1` pieces: at level 2 with 1 already in, 3 - 1 = 2 are still
    // needed.
    [[nodiscard]] int needed() const { return mixlevel() + 1 - progress(); }
    // The row is that of the level being filled, one above the present one, for the target's type
    // and quality.
    [[nodiscard]] double levelPrice() const {
        const Record row =
            equipmentCostRow(equip_["masterData"]["type"].integer(), equip_["quality"].integer(), mixlevel() + 1);
        return row["money"][2].number();
    }

    void addWindow() {
        const Group window = newGroup(root_).at(size_.width / 2, windowY);
        makeGeneralWindow(window, {.center = {0, 0}, .width = 270, .height = 110, .style = 2});
        newIcon(window, equip_["no"], {-90, -10}, 0,
                {.level = equip_["strenlevel"].number(), .mixlevel = equip_["mixlevel"].number(), .showBg = true});
        drawText(window, equip_["masterData"]["name"], {.size = 15}).anchored(anchor::left).at(-35, -45).fitWidth(120);
        setImage(window, "image/ui/common/gray_bg.png").anchored(anchor::topLeft).at(-35, -35).sized(160, 56);
        double y = -27;
        for (const Record& entry : equip_["status"].values()) {
            // An entry without a value for the next level leaves no gap, since `y` moves on only
            // after a row is drawn.
            if (!entry["next_mixVal"].present()) continue;
            addEquipmentStatusRow(window, entry, "next_mixVal", {-33, y}, 0.6);
            y += 17;
        }
        drawText(window, "合成数", {.size = 8}).anchored(anchor::right).at(-80, 40);
        setImage(window, "image/ui/common/gauge_bg.png").anchored(anchor::left).at(-75, 40).sized(gaugeLength, 8);
        // Made before the bar and at the same place, so the bar covers it up to the progress
        // already held and only the gain shows green.
        preview_ = newRect(window, gaugeLength, 6).anchored(anchor::left).at(-75, 40).filled(rgb(60, 200, 90));
        bar_ =
            setImage(window, "image/ui/common/gauge_main.png").anchored(anchor::left).at(-75, 40).sized(gaugeLength, 6);
        // The scales at full length, read once the nodes have their size. `setGauge` multiplies
        // them by the share, so they must not be read again after it has run.
        barScale_ = bar_.xScale();
        previewScale_ = preview_.xScale();
        gaugeText_ = drawText(window, "", {.size = 10}).at(0, 50);
        // At level 2 with 1 piece in, the share is 1/3 and the bar is 50 of its 150 long.
        setGauge(bar_, barScale_, static_cast<double>(progress()) / (mixlevel() + 1));
        const Group cost = newGroup(root_).at(90, costY);
        drawText(cost, "消費", {.size = 10}).anchored(anchor::left).at(0, 0);
        setImage(cost, "image/ui/globalmenu/head_icon2.png").at(35, 0).sized(14, 14);
        costText_ = drawText(cost, "", {.size = 10}).anchored(anchor::left).at(45, 0);
    }

    // `full` is the node's scale at full length. The share is held between 0.001 and 1: an empty
    // gauge keeps a scale above zero, and a surplus does not run past the frame.
    static void setGauge(Node bar, double full, double ratio) {
        bar.setXScale(full * std::max(0.001, std::min(1.0, ratio)));
    }

    void addDecorations() {
        // The frames of the list, above it and mirrored below it.
        setImage(root_, "image/ui/bag/bagmaterial_2.png").at(size_.width / 2, listTop - 4).sized(size_.width - 10, 12);
        const Image below = setImage(root_, "image/ui/bag/bagmaterial_2.png")
                                .at(size_.width / 2, listTop + listHeight + 4)
                                .sized(size_.width - 10, 12);
        // A negative vertical scale turns the same picture upside down.
        below.setYScale(-below.yScale());
        setImage(root_, "image/ui/union/79.png").at(size_.width / 2, hintY);
        drawText(root_, "合成に使用する装備を選択してください", {.size = 8}).at(size_.width / 2, hintY);
    }

    void addSlots() {
        slotsGroup_ = newGroup(root_);
        start_ = makeGeneralButton(root_, "image/ui/button/generic_m1.png", "合成開始", {.size = 15})
                     .at(size_.width / 2, startY)
                     .onPress([this] {
                         // Tested here as well as through the touch flag that `refresh` sets,
                         // because `confirm` relies on at least one filled slot.
                         if (filledCount() > 0) confirm();
                     });
    }

    void addCandidates() {
        listHost_ = newGroup(root_);
        list_ = newGroup(listHost_);
        std::vector<Record> sorted = tableSort(USER_DATA()["equips"], "resid", SortOrder::Ascending);
        // `type_powerer` may be a list or a single value; of a list, entry 1 is taken.
        const int powerer = equip_["masterData"]["type_powerer"].isList()
                                ? equip_["masterData"]["type_powerer"][1].integer()
                                : equip_["masterData"]["type_powerer"].integer();
        for (Record& record : sorted) {
            Record table = Record::map();
            for (const std::string_view key : sortKeys) {
                // Adds up the positive values of one kind, since a piece may list a kind more than
                // once: "atk" entries of 30, 12 and -5 give 42. A kind that the piece lacks gives
                // 0, so each record has a number to sort by.
                double sum = 0;
                for (const Record& entry : record["status"].values())
                    if (entry["type"].text() == key && entry["val"].number() > 0) sum += entry["val"].number();
                table.set(key, sum);
            }
            record.set("sortTable", table);
            record.set("power_count", powerer);
        }
        sorted = tableSort(sorted, "atk", SortOrder::Descending, {.child = "sortTable"});
        // Set before the list is built, because `addCandidate` reads it to choose the number shown
        // on each icon.
        sortKey_ = "atk";
        showCandidates(sorted, "砲撃");
    }

    // A usable piece is not the target itself, matches its quality and type, has no `pid` above 0
    // and is not hidden. Both the first fill and a new sort order pass through this test.
    [[nodiscard]] bool listed(const Record& record) const {
        return record["eid"].text() != equip_["eid"].text() &&
               record["quality"].integer() == equip_["quality"].integer() &&
               record["masterData"]["type"].integer() == equip_["masterData"]["type"].integer() &&
               record["pid"].integer() <= 0 && record["hidden"].integer() <= 0;
    }

    // Builds the list anew in the given order. The indices in `slots_` refer to the old
    // `candidates_` and mean nothing afterwards, so a caller must have emptied the slots first.
    void showCandidates(const std::vector<Record>& sorted, std::string_view sortName) {
        list_.removeChildren();
        listHost_.removeChildren();
        list_ = newGroup(listHost_);
        candidates_.clear();
        for (const Record& record : sorted)
            if (listed(record)) candidates_.push_back({.record = record, .free = record["equip_num"].integer(1)});
        if (candidates_.empty())
            drawText(list_, "合成に使える装備がありません", {.size = 11}).at(size_.width / 2, listTop + 40);
        // The icons follow once the vector is complete; their handlers keep an index, which holds
        // until the next rebuild.
        for (std::size_t i = 0; i < candidates_.size(); ++i)
            addCandidate(i);
        // Twelve candidates make 3 rows and 3 * 70 - 140 + 10 = 80. A single row would give -60,
        // which is raised to 0.
        const double rows = std::ceil(static_cast<double>(candidates_.size()) / 5);
        const ScrollView view = sc::set({.group = list_,
                                         .maskGroup = listHost_,
                                         .controlRect = {size_.width / 2, listTop, size_.width - 20, listHeight},
                                         .scroll = scrollbar::thin()});
        view.setViewHeight(std::max(0.0, rows * 70 - listHeight + 10));
        // Beside the list, not in it, so that its clip leaves the control alone.
        if (sort_.alive()) sort_.remove();
        sort_ = newGroup(root_).at(size_.width / 2 + 130, listTop);
        const Group sort = sort_;
        drawText(sort, std::string(sortName), {.size = 10, .color = rgb(0, 255, 255)})
            .anchored(anchor::right)
            .at(-14, 0);
        Push(setImage(sort, "image/ui/card/card_sort.png").sized(20, 20),
             [this] { after(root_, 0, [this] { openSort(); }); });
    }

    void addCandidate(std::size_t index) {
        Candidate& candidate = candidates_[index];
        const Record& record = candidate.record;
        // Five to a row: index 7 is the third of the second row, at x = 40 + 60 * 2 = 160 and y =
        // 240 + 30 + 70 = 340.
        const double x = 40 + 60 * static_cast<double>(index % 5);
        const double y = listTop + 30 + 70 * static_cast<double>(index / 5);
        // A single piece passes 0 as its count; only a stack passes its real number.
        const int copies = record["equip_num"].integer(1);
        candidate.icon = newIcon(list_, record["resid"], {x, y}, copies > 1 ? copies : 0,
                                 {.level = record["strenlevel"].number(),
                                  .mixlevel = record["mixlevel"].number(),
                                  .numOther = record["sortTable"][sortKey_].asNumber()});
        Push(candidate.icon, [this, index] { pick(index); });
    }

    void openSort() {
        std::vector<Record> list;
        for (const Candidate& candidate : candidates_)
            list.push_back(candidate.record);
        // The window gets only the pieces listed now, and its callback hands them back in the
        // chosen order.
        makeSortWindow(root_, list, ListKind::Equip, [this](const std::vector<Record>& sorted, const Record& choice) {
            // Must precede `showCandidates`, which replaces the vector that the slots index. The
            // pieces placed are thereby taken out, and the closing `refresh` brings the cost and
            // the preview back to none.
            clearSlots();
            sortKey_ = choice["sortKey"].text();
            showCandidates(sorted, choice["sortKeyName"].text());
            refresh();
        });
    }

    [[nodiscard]] int filledCount() const {
        int filled = 0;
        for (const int slot : slots_)
            filled += slot >= 0;
        return filled;
    }

    // Puts one copy of a candidate into the first empty slot. On a greyed candidate, whose copies
    // are all placed, it takes the latest one back instead.
    void pick(std::size_t index) {
        Candidate& candidate = candidates_[index];
        if (candidate.grey.alive()) {
            candidate.grey.remove();
            if (candidate.lastSlot >= 0) slots_[static_cast<std::size_t>(candidate.lastSlot)] = -1;
            // Greyed means that no copy was left, so exactly one is free now. The count on a
            // stack's icon already reads 1, since the pick that greyed it did not change the text.
            candidate.free = 1;
            return refresh();
        }
        const auto empty = std::ranges::find(slots_, -1);
        if (empty == slots_.end()) return;
        *empty = static_cast<int>(index);
        // The slot is filled on trial, so that `filledCount` already includes the new piece when
        // the rule is asked; a refusal empties it again.
        if (!pickStands(equip_["strenlevel"].integer(1), filledCount(), needed())) {
            *empty = -1;
            return;
        }
        candidate.lastSlot = static_cast<int>(empty - slots_.begin());
        // A stack of 3 goes to 2 and then 1 with its count rewritten; the third pick takes it to 0
        // and greys it.
        if (candidate.free > 1) {
            --candidate.free;
            candidate.icon.setNumText(candidate.free);
        } else {
            candidate.free = 0;
            candidate.grey =
                newRect(list_, 50, 50).at(candidate.icon.x(), candidate.icon.y()).filled(black).withAlpha(0.6);
            // The cover lies over the icon, so it needs a handler of its own for the press that
            // takes the piece back.
            Push(candidate.grey, [this, index] { pick(index); });
        }
        refresh();
    }

    // Takes one copy out of a slot and gives it back to its candidate, whichever slot of a stack
    // was pressed.
    void unslot(int slot) {
        const int index = slots_[static_cast<std::size_t>(slot)];
        // Presses are handled with a delay, so a second one may find the slot already empty.
        if (index < 0) return;
        slots_[static_cast<std::size_t>(slot)] = -1;
        Candidate& candidate = candidates_[static_cast<std::size_t>(index)];
        if (candidate.grey.alive()) candidate.grey.remove();
        ++candidate.free;
        if (candidate.record["equip_num"].integer(1) > 1) candidate.icon.setNumText(candidate.free);
        refresh();
    }

    // Empties the slots alone: covers and free counts stay as they were. It fits only where the
    // list is rebuilt next or the screen is about to go.
    void clearSlots() { slots_.fill(-1); }

    // Call it after each change to `slots_`: it redraws everything that depends on them and keeps
    // no state of its own.
    void refresh() {
        slotsGroup_.removeChildren();
        for (int i = 0; i < slotCount; ++i) {
            // On a width of 320 the slots stand 54.4 apart, and the middle one at 0.51 * 320 - 3.2
            // = 160, the centre.
            const double x = (i + 1) * 0.17 * size_.width - 3.2;
            setImage(slotsGroup_, "image/document/icon/card_equipbg.png").at(x, slotY).sized(46, 46);
            const int index = slots_[static_cast<std::size_t>(i)];
            if (index < 0) continue;
            const Icon icon =
                newIcon(slotsGroup_, candidates_[static_cast<std::size_t>(index)].record["resid"], {x, slotY});
            // `unslot` ends in `refresh`, which removes this very icon, so it runs from a timer
            // and not inside the icon's own press.
            Push(icon, [this, i] { after(root_, 0, [this, i] { unslot(i); }); });
        }
        const int placed = filledCount();
        if (placed == 0)
            start_.changeEffect();
        else
            start_.resetEffect();
        setTouchFlag(start_, placed > 0);
        const double cost = compositionCost(levelPrice(), mixlevel(), placed);
        costText_.setText(Record(cost).text() + "/" +
                          Record(USER_DATA()["items"][std::to_string(coinItem)]["num"].number()).text());
        gaugeText_.setText(std::to_string(progress() + placed) + "/" + std::to_string(mixlevel() + 1));
        // The preview includes the pieces placed: at level 2 with 1 in and 1 placed it stands at
        // 2/3, while the bar stays at 1/3.
        setGauge(preview_, previewScale_, static_cast<double>(progress() + placed) / (mixlevel() + 1));
    }

    // One entry for each filled slot, in slot order; three copies of a stack give the same `eid`
    // three times.
    [[nodiscard]] std::vector<std::string> slotEids() const {
        std::vector<std::string> eids;
        for (const int index : slots_)
            if (index >= 0) eids.push_back(candidates_[static_cast<std::size_t>(index)].record["eid"].text());
        return eids;
    }

    void confirm() {
        const Popup popup = makePopupWindow({.height = 200, .closeMode = CloseMode::CornerButton, .style = 2});
        // Kept so that `onComposed` can remove the window, which stays open while the request is
        // out.
        confirm_ = popup;
        setImage(popup, "image/ui/common/titlematerial.png").at(0, -85).sized(140, 26);
        drawText(popup, "確認", {.size = 13}).at(0, -85);
        const std::vector<std::string> eids = slotEids();
        // Centres the icons, 60 apart: three start at -60 and end at 60. The size is unsigned, so
        // the subtraction needs at least one piece.
        double x = -30.0 * static_cast<double>(eids.size() - 1);
        for (const int index : slots_) {
            if (index < 0) continue;
            newIcon(popup, candidates_[static_cast<std::size_t>(index)].record["resid"], {x, -40});
            x += 60;
        }
        drawText(popup, "上記の装備を使用して合成を行います。よろしいですか？", {.wrap = 260, .size = 10}).at(0, 10);
        drawText(popup, "合成に使用した装備は消滅します。", {.size = 11, .color = rgb(180, 0, 0)}).at(0, 35);
        makeGeneralButton(popup, "image/ui/button/generic_m1.png", "はい",
                          {.size = 15, .xScale = 0.7 * artScale, .yScale = 0.7 * artScale})
            .at(70, 80)
            .onPress([this] { compose(); });
        makeGeneralButton(popup, "image/ui/button/generic_m1.png", "いいえ",
                          {.size = 15, .xScale = 0.7 * artScale, .yScale = 0.7 * artScale})
            .at(-70, 80)
            .onPress([popup] { popup.closeWindowFunc(); });
    }

    void compose() {
        // An almost invisible sheet, larger than the screen, that blocks presses from here until
        // the reply has failed or the gauge has finished growing. This keeps the same pieces from
        // being sent twice.
        lock_ = newRect(layers().front_ui, size_.width + 100, size_.height + 100)
                    .at(size_.width / 2, size_.height / 2)
                    .filled(black)
                    .withAlpha(0.01);
        touchOff(lock_);
        Request request = Request(composeRequest)
                              .value("eid", equip_["eid"])
                              .value("rare", equip_["quality"])
                              .value("equipType", equip_["masterData"]["type"])
                              .text("equips", composeMaterials(slotEids()));
        // What the server used and raised is filed even when the screen has gone by the time the reply comes; the
        // lock over every layer goes with it then, or it would hold every screen after.
        request.files([equip = equip_, materials = placedMaterials()](const Reply& reply) {
            if (reply.ok()) fileComposed(equip, materials, reply);
        });
        // Worked out before sending, because filing the reply overwrites the stored `mixlevel` and
        // `mixlevelProgress`.
        const double filled = static_cast<double>(progress() + filledCount()) / (mixlevel() + 1);
        // The application owns the request, so the reply arrives even after the screen has gone.
        // `this` is used only once the separate `view` owner proves the root alive; the lock is
        // captured by itself for the other case.
        send(Owner::application(), request, [this, view = Owner(root_.id()), lock = lock_, filled](const Reply& reply) {
            if (view.alive()) return onComposed(reply, filled);
            if (lock.alive()) lock.remove();
        });
    }

    // Pairs each placed piece with the copies left over. Two copies from a stack of 3 give two
    // entries, both with 1 left. It must be read before the slots are emptied.
    [[nodiscard]] std::vector<PlacedMaterial> placedMaterials() const {
        std::vector<PlacedMaterial> materials;
        for (const int index : slots_) {
            if (index < 0) continue;
            const Candidate& candidate = candidates_[static_cast<std::size_t>(index)];
            materials.push_back({candidate.record["eid"].text(), candidate.free});
        }
        return materials;
    }

    // Static, with all it needs passed in, because it may run after the view has been destroyed.
    static void fileComposed(const Record& equip, const std::vector<PlacedMaterial>& materials, const Reply& reply) {
        fileComposition(USER_DATA().child("equips"), equip, materials, reply.data());
        if (const Record chara = reply["chara_data"]; chara.isMap()) {
            Record partner = USER_DATA().child("partners")[chara["pid"].text()];
            // The reply may carry a unit's new status; it is filed only for a unit that the user
            // data already holds.
            if (partner.isMap()) {
                partner.set("status", chara["status"]);
                partner.set("statusDetail", chara["statusDetail"]);
            }
        }
        if (reply["target_moneyNo"].present())
            USER_DATA().child("items").child(reply["target_moneyNo"].text()).set("num", reply["new_money"]);
        // Looked up after the materials are filed. Should the piece not be stored, the new level
        // goes to the record that the screen was opened with.
        Record stored = USER_DATA()["equips"][equip["eid"].text()];
        Record target = stored.isMap() ? stored : equip;
        target.set("mixlevel", reply["mixlevel"]);
        target.set("mixlevelProgress", reply["mixlevelProgress"]);
        setTopValue();
    }

    /// `filled` is the gauge's share once the pieces placed are in, as it stood before the reply was filed.
    void onComposed(const Reply& reply, double filled) {
        // On failure only the lock goes: the slots and the confirmation stay as they were. The
        // server's own message is shown, or the general error text when it sent none.
        if (!reply.ok()) {
            if (lock_.alive()) lock_.remove();
            return makeNoticeWindow(reply["__bastion"]["error_data"]["error_msg"].text(reply.errorText())), void();
        }
        // The lock stays on during the growth, and `grown` removes it.
        clearSlots();
        if (confirm_.alive()) confirm_.remove();
        sound().play("sound/document/se/gachaSE07.wav");
        flashing(bar_, 500, 1);
        // Uses the same bounds as `setGauge`: a share of 2/3 grows the bar to 100 of 150 within
        // 1.5 seconds.
        tween::to(bar_, {.time = 1500,
                         .xScale = barScale_ * std::max(0.001, std::min(1.0, filled)),
                         .easing = Easing::OutQuart,
                         .onComplete = [this] { grown(); }});
    }

    // Ends this screen and decides what follows from the level just filed.
    void grown() {
        Record stored = USER_DATA()["equips"][equip_["eid"].text()];
        Record target = stored.isMap() ? stored : equip_;
        if (lock_.alive()) lock_.remove();
        setTopValue();
        // What is needed further on is copied into locals first, since removing the root destroys
        // the members.
        const Group parent = asGroup(root_.parent());
        const Record equip = target;
        const std::string origin = origin_;
        const std::function<void()> onEnd = onEnd_;
        root_.remove(); // ends this object too
        // The limit is one below `strenlevel`: a piece with 5 is done at level 4, while level 3
        // opens the screen again. A missing `strenlevel` counts as 1 and is done at once.
        if (equip["mixlevel"].integer() >= equip["strenlevel"].integer(1) - 1) {
            layers().front_ui.removeChildren();
            gm().setViewWhenFree(sceneOf(origin));
            if (onEnd) onEnd();
            return;
        }
        // A new screen starts with empty slots and lists the pieces that are left.
        composeView(parent, equip, origin, onEnd);
    }

    Group root_;
    Record equip_;
    std::string origin_;
    std::function<void()> onEnd_;
    Size size_;
    Image bar_;
    Shape preview_;
    double barScale_ = 1, previewScale_ = 1;
    Text gaugeText_, costText_;
    Group slotsGroup_, listHost_, list_, sort_;
    Button start_;
    std::vector<Candidate> candidates_;
    // Each entry is an index into `candidates_`, or -1 for an empty slot. Several slots may hold
    // the same index when copies come from one stack.
    std::array<int, slotCount> slots_{-1, -1, -1, -1, -1};
    std::string sortKey_;
    // Stands on the front layer, outside `root_`, so removing the root does not take it along.
    Node lock_;
    Node confirm_;
};

} // namespace

// Prefers the stored record with the same `eid` to the one passed in, which may be out of date;
// the latter serves when none is stored.
Group composeView(Group parent, const Record& equip, std::string_view origin, std::function<void()> onEnd) {
    const Group root = newGroup(parent);
    Record target = USER_DATA()["equips"][equip["eid"].text()];
    root.attach<ComposeView>(root, target.isMap() ? target : equip, std::string(origin), std::move(onEnd)).build();
    return root;
}

} // namespace torva::old
