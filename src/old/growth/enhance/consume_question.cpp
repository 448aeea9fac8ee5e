/*
 * Builds the window that lists what an enhancement costs and passes the player's choice to the
 * caller's callbacks. It neither pays nor compares the price with what is held; that is left to
 * the caller. A remodel adds a block of gains above the costs, and everything below shifts down to
 * make room. Both buttons remove the window before they call back, so a callback may open another
 * one.
 */
#include "old/growth/enhance/consume_question.hpp"

#include "core/game_state.hpp"
#include "old/common/frame/popup.hpp"
#include "old/common/icon.hpp"
#include "old/growth/enhance/enhanced_unit.hpp"
#include "old/growth/rules/enhance.hpp"
#include "platform/clock.hpp"
#include "toolkit/button.hpp"
#include "toolkit/item_info.hpp"
#include "toolkit/press.hpp"

namespace torva::old::growth {
namespace {

constexpr Color cyan = rgb(75, 229, 252);
constexpr Color yellow = rgb(255, 231, 118);

/// Each status the cell raises, from what the unit has now to what it will have, and the skill it opens.
void addGains(Popup popup, const Record& unit, const Record& cell) {
    setImage(popup, "image/ui/common/gray_bg.png").at(0, -80).sized(260, 70);
    const std::vector<Gain> gains = cellGains(cell);
    // Up to three gains stand 20 apart. More share a height of 60, so five stand 12 apart, from
    // -100 to -52, and stay on the grey plate.
    const double gap = gains.size() > 3 ? 60.0 / static_cast<double>(gains.size()) : 20;
    double y = -100;
    for (const Gain& gain : gains) {
        // This is the share that remodelling has given so far, not the unit's total. With 30 now
        // and a gain of 5 the row reads +30, then +35.
        const double now = unit["statusDetail"]["remodelStatus"][gain.type].number();
        setImage(popup, "image/ui/card/card_status_square.png").at(-110, y).scaledBy(0.5);
        newText(popup, gain.name, {.size = 11, .color = cyan}).anchored(anchor::left).at(-100, y);
        newText(popup, "+" + whole(now), {.size = 11, .color = white}).at(10, y).fitWidth(45);
        setImage(popup, "image/ui/card/break/49.png").at(50, y).scaledBy(0.4);
        newText(popup, "+" + whole(now + gain.gain), {.size = 11, .color = white}).at(90, y).fitWidth(45);
        y += gap;
    }
    // The field is a list only for a cell that opens a skill, and its first element is the skill's
    // number. A number the skills table lacks leaves the line out.
    if (cell["skill_open"].isList())
        if (const Record skill = _getMaster("skills", cell["skill_open"][1]); skill.isMap())
            newText(popup, "スキル「" + skill["name"].text() + "」獲得", {.size = 11, .color = yellow}).at(0, -38);
}

/// A row of the items it takes, each with the count it takes over the count held.
void addCosts(Popup popup, const Record& costs, double y) {
    const int count = costs.size();
    int index = 0;
    for (const Record& entry : costs.values()) {
        const int no = entry[1].integer();
        // Centres the row on the window at 55 per icon: three costs stand at -55, 0 and 55, two at
        // -27.5 and 27.5.
        const double x = (index - (count - 1) / 2.0) * 55;
        const Icon icon = newIcon(popup, Record(no), {x, y}, 0).scaledBy(0.9).named("cost" + std::to_string(no));
        // The item's details open inside the window.
        Push(icon, [popup, no] { (void)itemInfo(popup, Record(no), {.position = screen::middle()}); });
        newText(popup, whole(entry[2].number()) + "/" + whole(ownedForPrice(USER_DATA()["items"], no)),
                {.size = 10, .color = white, .outline = outlineFull})
            .at(x, y + 30)
            .fitWidth(45);
        ++index;
    }
}

void addAnswers(Owner visit, Group parent, Popup popup, const ConsumeQuestion& question) {
    makeGeneralButton(popup, "image/ui/button/generic_m3.png", "いいえ", {.size = 15})
        .at(-65, 95)
        .scaledBy(0.9)
        .named("no")
        .onPress([popup, onLeft = question.onLeft] {
            popup.remove();
            if (onLeft) onLeft();
        });
    // Placed by the shared constant, because the enhancement screen aims its guide pointer at the
    // same point.
    makeGeneralButton(popup, "image/ui/button/generic_m1.png", "はい", {.size = 15})
        .at(consumeYesButton)
        .scaledBy(0.9)
        .named("yes")
        .onPress([visit, parent, popup, remodel = question.remodel, onYes = question.onYes] {
            popup.remove();
            if (remodel) {
                // The blocker lies on the parent, as the window is already gone, and is laid
                // before onYes runs, so no tap slips in between. The timer belongs to the visit.
                const Node blocker = newBlocker(parent);
                after(visit, 1300, [blocker] { blocker.remove(); });
            }
            if (onYes) onYes();
        });
}

} // namespace

void askToConsume(Owner visit, Group parent, const Record& unit, const ConsumeQuestion& question) {
    // The corner button reports through onClose, while "いいえ" calls onLeft itself. The close
    // handler is bound to the visit, so it does not act for a scene that has been left.
    Popup popup = makePopupWindow({.position = screen::middle(),
                                   .height = 250,
                                   .closeMode = CloseMode::CornerButton,
                                   .style = 2,
                                   .onClose = visit.bind([onLeft = question.onLeft] {
                                       if (onLeft) onLeft();
                                   })});
    insertPopup(parent, popup);
    if (question.remodel) addGains(popup, unit, question.cell);
    // The question and note hang from this height. They stand at 52 and 76 for a remodel, at 2 and
    // 26 for a limit break, both above the buttons at 95.
    const double iconsY = question.remodel ? 0 : -50;
    addCosts(popup, question.costs, iconsY);
    newText(popup, "以上のアイテムを消費しますがよろしいですか？", {.size = 11, .color = white}).at(0, iconsY + 52);
    if (!question.note.empty())
        newText(popup, question.note, {.size = 10, .color = rgb(0, 180, 0), .align = Align::Center}).at(0, iconsY + 76);
    addAnswers(visit, parent, popup, question);
}

} // namespace torva::old::growth
