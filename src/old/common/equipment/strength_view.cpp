/*
 * Asks the player to confirm one strengthening step, sends it, and carries the reply into the
 * player's data. `strengthView` first looks for a cost row and opens a popup only if there is one;
 * a `StrengthView` attached to that popup fills it and handles the buttons. The reply then takes
 * two paths: `file` updates the stored equipment, items and wearer without needing the popup, and
 * `onReply` does the visible part, ending the popup before it tells the caller.
 */
#include "old/common/equipment/strength_view.hpp"

#include "core/game_state.hpp"
#include "core/request.hpp"
#include "core/sound_player.hpp"
#include "old/common/draw_text.hpp"
#include "old/common/equipment/equipment_costs.hpp"
#include "old/common/equipment/equipment_status_rows.hpp"
#include "old/common/frame/popup.hpp"
#include "old/common/frame/top_values.hpp"
#include "old/common/icon.hpp"
#include "toolkit/button.hpp"
#include "toolkit/image.hpp"
#include "toolkit/item_info.hpp"
#include "toolkit/press.hpp"
#include "toolkit/text.hpp"
#include "toolkit/toast.hpp"

namespace torva::old {
namespace {

constexpr int strengthenRequest = 4042;
constexpr int freeDiamonds = 10001;
constexpr int paidDiamonds = 10002;

/// The player's amount of an item; the free diamonds count the paid ones too.
double owned(int no) {
    double amount = USER_DATA()["items"][std::to_string(no)]["num"].number();
    // With 30 free and 20 paid, asking for 10001 gives 50, while asking for 10002 gives just the
    // 20.
    if (no == freeDiamonds) amount += USER_DATA()["items"][std::to_string(paidDiamonds)]["num"].number();
    return amount;
}

/// The wearer's new status, when the reply names one.
void fileWearer(const Reply& reply) {
    const Record chara = reply["chara_data"];
    if (!chara.isMap()) return;
    Record partner = USER_DATA().child("partners")[chara["pid"].text()];
    // A wearer that is not among the stored partners is skipped; no entry is made for it here.
    if (!partner.isMap()) return;
    partner.set("status", chara["status"]);
    partner.set("statusDetail", chara["statusDetail"]);
}

// Lives attached to its popup and ends with it, so the callbacks that capture `this` rely on the
// popup being alive. Those that may not rely on it capture plain values instead.
class StrengthView {
public:
    StrengthView(Popup popup, Record equip, Record row, OnStrengthened onDone)
        : popup_(popup), equip_(std::move(equip)), row_(std::move(row)), onDone_(std::move(onDone)) {}

    void build() {
        setImage(popup_, "image/ui/common/gray_bg.png").at(0, -60).sized(250, 70);
        double y = -90;
        for (const Record& entry : equip_["status"].values()) {
            addEquipmentStatusRow(popup_, entry, "next_strenVal", {-120, y}, 0.9);
            y += 20;
        }
        addCosts();
        drawText(popup_, "以上のアイテムを消費しますがよろしいですか？", {.size = 11}).at(0, 55);
        makeGeneralButton(popup_, "image/ui/button/generic_m1.png", "はい",
                          {.size = 15, .xScale = 0.7 * artScale, .yScale = 0.7 * artScale})
            .at(70, 85)
            .onPress([this] { strengthen(); });
        // The closing button captures this copy of the handle, so its action does not reach
        // through the object that goes away with the popup.
        const Popup popup = popup_;
        makeGeneralButton(popup_, "image/ui/button/generic_m1.png", "いいえ",
                          {.size = 15, .xScale = 0.7 * artScale, .yScale = 0.7 * artScale})
            .at(-70, 85)
            .onPress([popup] { popup.closeWindowFunc(); });
    }

private:
    // Each cost entry holds the item number at index 1 and the amount at index 2. Icons stand 55
    // apart from -90, so the first three are at -90, -35 and 20. The text under each is
    // needed/owned, for example "5/12"; a shortage is shown but does not hold back the request
    // here.
    void addCosts() {
        int position = 0;
        for (const Record& pair : row_["cost"].values()) {
            const int no = pair[1].integer();
            const double x = -90 + 55 * position++;
            const Icon icon = newIcon(popup_, no, {x, 5}).withScale(0.9);
            drawText(popup_, pair[2].text() + "/" + Record(owned(no)).text(), {.size = 10}).at(x, 35).fitWidth(45);
            const Group popup = popup_;
            Push(icon, [popup, no] { itemInfo(popup, no, {.position = {160, 240}}); });
        }
    }

    void strengthen() {
        // A piece with a count above 1 is a stack, and one copy of it is to be strengthened on its
        // own. The flag goes out as `strength_multi` and is also handed to `file`, so both sides
        // work from the count as it was when the request was built.
        const bool stack = equip_["equip_num"].integer(1) > 1;
        const Record master = equip_["masterData"];
        Request request = Request(strengthenRequest)
                              .value("eid", equip_["eid"])
                              .value("level", equip_["strenlevel"])
                              .value("equipType", master["type"])
                              .value("rare", equip_["quality"])
                              .value("equip_no", equip_["no"])
                              .number("strength_multi", stack ? 1 : 0);
        // What the server changed is filed even when the popup has gone by the time the reply comes.
        request.files([eid = equip_["eid"].text(), stack](const Reply& reply) { file(reply, eid, stack); });
        send(popup_, request, [this](const Reply& reply) { onReply(reply); });
    }

    // Shared by `file` and `onReply`, so that data is written in exactly the cases where success
    // is shown. An error record in either place counts as a refusal even if the reply is otherwise
    // ok.
    static bool refused(const Reply& reply) {
        return reply["__bastion"]["error_data"].isMap() || reply["error_data"].isMap() || !reply.ok();
    }

    // Static, so it can run without the popup's object. For a stack of 3 whose reply carries a
    // copy, the copy is stored under its own eid and the old entry drops to 2, keeping its level.
    // Without a copy, the stored piece itself takes the new level and status.
    static void file(const Reply& reply, const std::string& eid, bool stack) {
        if (refused(reply)) return;
        Record equips = USER_DATA().child("equips");
        Record stored = equips[eid];
        const Record copy = reply["equip_data"];
        if (stack && copy.isMap()) {
            equips.set(copy["eid"].text(), copy);
            if (stored.isMap()) stored.set("equip_num", stored["equip_num"].integer(1) - 1);
        } else if (stored.isMap()) {
            stored.set("strenlevel", reply["level"]);
            stored.set("status", reply["status"]);
        }
        for (const Record& granted : reply["new_items"].values())
            SetUserData(granted);
        fileWearer(reply);
    }

    void onReply(const Reply& reply) {
        if (refused(reply)) return makeNoticeWindow(reply.errorText()), void();
        const Record copy = reply["equip_data"];
        setTopValue();
        sound().play("sound/card/break3.wav");
        // Taken out of the member first, because after the removal below just locals and the reply
        // may be used.
        const OnStrengthened done = onDone_;
        popup_.remove(); // ends this object too
        if (done) done(copy.isMap() ? copy : Record());
        makeNoticeWindow("強化成功！");
    }

    Popup popup_;
    Record equip_;
    Record row_;
    OnStrengthened onDone_;
};

} // namespace

std::optional<Popup> strengthView(std::optional<double> x, std::optional<double> y, const Record& equip,
                                  OnStrengthened onDone) {
    // The row is chosen by type, quality and the current level, so it prices the step from this
    // level to the next; having no row is what marks the top level.
    const Record row = equipmentCostRow(equip["masterData"]["type"].integer(), equip["quality"].integer(),
                                        equip["strenlevel"].integer(1));
    if (!row.isMap()) {
        makeNoticeWindow("最大レベルです");
        return std::nullopt;
    }
    const Popup popup = makePopupWindow({.position = Point{x.value_or(0), y.value_or(0)},
                                         .height = 250,
                                         .closeMode = CloseMode::CornerButton,
                                         .style = 2});
    popup.attach<StrengthView>(popup, equip, row, std::move(onDone)).build();
    return popup;
}

} // namespace torva::old
