/*
 * Shows a piece's skills as a row on the detail page and as a window where they are learned and
 * strengthened. Names and pictures come from the skill master, while levels, caps and costs come
 * from a check request that is sent anew for each opening. After a successful level-up the row,
 * the local table and the record are updated, and the window is replaced by one built from a fresh
 * check. The `changed` flag travels along these replacements, so the detail is rebuilt when the
 * last window closes.
 */
#include "base/text_tools.hpp"
#include "core/earlier_words.hpp"
#include "core/sound_player.hpp"
#include "old/common/data/earlier_state.hpp"
#include "old/common/data/local_database.hpp"
#include "old/common/data/local_readers.hpp"
#include "old/common/data/script_request.hpp"
#include "old/common/draw_text.hpp"
#include "old/common/equipment/equip_detail.hpp"
#include "old/common/equipment/equipment_requests.hpp"
#include "old/common/frame/top_values.hpp"
#include "platform/clock.hpp"
#include "platform/tween.hpp"
#include "toolkit/button.hpp"
#include "toolkit/image.hpp"
#include "toolkit/motion.hpp"
#include "toolkit/press.hpp"
#include "toolkit/toast.hpp"
#include "toolkit/waiting_marks.hpp"
#include "toolkit/window.hpp"

#include <fmt/format.h>

namespace torva::old {
namespace {

// Skills are numbered from 1 up to this, and the number is part of the field names.
constexpr int skillCount = 3;
constexpr double columnGap = 96;
const Color panelColor = rgb(102, 68, 0);

// Builds the flat field names of master and reply: 2 with "lv" gives "skill2lv", 2 with "_Maxlv"
// gives "skill2_Maxlv".
std::string field(int skill, std::string_view name) {
    return fmt::format("skill{}{}", skill, name);
}

// A slot counts as unused when its type is missing or an empty text, so both must be tested.
bool hasSkill(const Record& skills, int skill) {
    const Record type = skills[field(skill, "type")];
    return type.present() && !type.text().empty();
}

/// The skills' window "技強化": levels, caps and costs, their explanations, and the learning and strengthening.
class SkillWindow {
public:
    // `skills` is the master row with the fixed data, `state` the reply of the check request with
    // the levels, caps and costs.
    SkillWindow(std::shared_ptr<EquipDetail> detail, Group group, Record skills, Record state)
        : detail_(std::move(detail)), group_(group), skills_(std::move(skills)), state_(std::move(state)) {}

    // Lays out one column for each skill that exists. `notice` is the message of the level-up that
    // led to this reopening, or empty on a plain opening.
    void build(const std::string& notice) {
        if (!notice.empty()) makeNotice(notice, {.fontSize = 11});
        const double panelWidth = screen::size().width - 30;
        panel_ = newGroup(group_).at(0, 0);
        newRoundedRect(panel_, panelWidth, 120, 4).filled(panelColor);
        int column = 0;
        int shown = 0;
        // The skills are counted first because the centring needs the total before the first
        // column is placed.
        for (int skill = 1; skill <= skillCount; ++skill)
            shown += hasSkill(skills_, skill) ? 1 : 0;
        for (int skill = 1; skill <= skillCount; ++skill) {
            if (!hasSkill(skills_, skill)) continue;
            // Centres the columns around 0: three lie at -96, 0 and 96, two at -48 and 48.
            // `column` counts only skills that exist, so an unused slot leaves no gap.
            placeColumn(skill, column, (column - (shown - 1) / 2.0) * columnGap);
            ++column;
        }
    }

private:
    // Draws the picture, level, name and cap of one skill, and adds the button only where a
    // further level is open.
    void placeColumn(int skill, int column, double x) {
        const int level = state_[field(skill, "lv")].integer();
        const Record maxLevel = state_[field(skill, "_Maxlv")];
        Image icon =
            setImage(panel_, fmt::format("image/document/skill_thum/{}.png", skills_[field(skill, "thum")].text()));
        icon.setScale(50 / std::max(1.0, icon.width()));
        icon.at(x - 16, -30).named(fmt::format("skillIcon{}", skill));
        // When the picture is missing, its key is written in its place.
        if (icon.nonImg())
            drawText(panel_, "thum:" + skills_[field(skill, "thum")].text(), {.size = 8, .color = black})
                .at(x - 12, -30);
        onTapped(icon, [this, skill, x] { describe(skill, x); });
        if (level > 0) {
            drawText(panel_, "Lv " + std::to_string(level), {.size = 13}).anchored(anchor::left).at(x + 8, -10);
        } else {
            icon.changeEffect();
            drawText(panel_, "未習得", {.size = 13}).anchored(anchor::left).at(x + 8, -10);
        }
        drawText(panel_, skills_[field(skill, "name")], {.size = 12, .outline = Outline::Full}).at(x, 8).fitWidth(94);
        // A cap above 0 is shown as the highest level; at 0 the skill cannot be learned yet, and
        // the text names the level at which it can.
        if (maxLevel.present())
            drawText(panel_,
                     maxLevel.number() > 0 ? fmt::format("(最大 Lv{})", maxLevel.integer())
                                           : fmt::format("Lv{}で習得可能", state_[field(skill, "_Startlv")].integer()),
                     {.size = 11})
                .at(x, 22);
        // Level 0 with cap 2 gets a button for learning, 1 of 2 one for strengthening; 2 of 2 and
        // 0 of 0 get none.
        if (level >= 0 && level < maxLevel.integer()) placeAction(skill, column, x, level);
    }

    // Adds the cost, the button and the moving arrow. The button and arrow go on `group_`, below
    // the panel that carries the rest.
    void placeAction(int skill, int column, double x, int level) {
        const Record cost = state_[field(skill, "_Cost")];
        if (cost.present()) {
            newRect(panel_, 75, 12).at(x, 37).filled(black).withAlpha(200.0 / 255);
            setImage(panel_, "image/ui/general/icon_gold.png").scaledBy(0.3 / artScale * 0.5).at(x - 30, 37);
            // Only the colour depends on this; a press sends the request either way, and the reply
            // decides.
            const bool short_ = earlier().MONEY.value_or(0) < cost.number();
            drawText(panel_, number_format(cost.number()), {.size = 10, .color = short_ ? rgb(255, 40, 40) : white})
                .at(x + 6, 37);
        }
        if (level == 0) {
            const Text learnable =
                newText(panel_, "習得可能", {.size = 15, .color = white, .outline = rgb(255, 50, 50)}).at(x - 12, -30);
            repeatMotionB(learnable, 900, {.alpha = 0.5});
        }
        const Button button =
            level > 0 ? detailButton(group_, "image/ui/button/button_y.png", getWord("skill") + "強化", 12, {68, 22})
                      : detailButton(group_, "image/ui/button/button_b.png", "習得", 12, {68, 22});
        button.at(x, 76).named(fmt::format("skillUp{}", skill));
        if (level == 0) flashing(button);
        const Image arrow = setImage(group_, "image/ui/general/arrow.png").rotated(90).at(x, 57);
        arrow.setScale(arrow.xScale() * 0.3, arrow.yScale() * 0.7);
        // Each column starts 50 ms after the one before, so the arrows move as a wave: 0, 50 and
        // 100 ms.
        after(arrow, 50.0 * column, [arrow] { repeatMotionB(arrow, 1200, {.y = arrow.y() + 3}); });
        button.onPress([this, skill] { skillUp(skill); });
    }

    void skillUp(int skill) {
        // One request per skill at a time: further presses are dropped until the reply, while the
        // other skills stay usable.
        if (pending_[skill]) return;
        pending_[skill] = true;
        EquipDetail& detail = *detail_;
        retryGetDBdata(group_, equipment_requests::skillScript,
                       equipment_requests::skillUp(detail.record["id"].integer64(), skill),
                       [this, skill](const Record& reply) { answered(skill, reply); });
    }

    // Handles the reply to a level-up. The new level is taken from the reply, not counted up here.
    void answered(int skill, const Record& reply) {
        pending_[skill] = false;
        if (!succeeded(reply) || reply["skilllv"].absent()) return (void)makeNotice(growth::skillUpRefusal(reply));
        EquipDetail& detail = *detail_;
        const int level = reply["skilllv"].integer();
        // Brings the row on the page behind the window up to date, finding its nodes by the names
        // that `buildSkillRow` gave them. The row may be gone by now, or lack a mark.
        if (detail.parts.skillRow.alive()) {
            if (const Node icon = detail.parts.skillRow.find(fmt::format("rowIcon{}", skill)); icon.alive())
                Image(icon.id()).resetEffect();
            if (const Node mark = detail.parts.skillRow.find(fmt::format("rowNotice{}", skill)); mark.alive())
                mark.setVisible(false);
        }
        sound().play("sound/ui/equip_lvup.wav");
        const std::string notice = growth::skillUpNotice(skills_[field(skill, "name")], level);
        // Carries just the id and the changed level, as a save into the local table; the detail's
        // record gets the same level so that both agree.
        Record change = Record::map({{"id", detail.record["id"]}});
        change.set(field(skill, "lv"), level);
        controllLocalDB("equips", Record::map({{"save", change}}));
        detail.record.set(field(skill, "lv"), level);
        // Must precede `openSkillWindow`, which reads the flag from this window and hands it to
        // its successor.
        changed = true;
        setTopValue();
        openSkillWindow(detail, false, notice);
    }

    // Shows a skill's explanation in a balloon that rises by 10 and fades away by itself, gone
    // 4050 ms after the tap.
    void describe(int skill, double x) {
        // One balloon per skill at a time; the flag is released when the fading ends.
        if (describing_[skill]) return;
        describing_[skill] = true;
        const double width = screen::size().width - 30;
        const int level = state_[field(skill, "lv")].integer();
        const std::string text = growth::skillDescription(skills_, skill, level);
        const Group balloon = newGroup(group_).named("skillDescription");
        // The text is made before its frame because the frame's height is taken from it; `toFront`
        // then lifts it above the frame.
        const Text words = drawText(balloon, text, {.wrap = width - 33, .size = 11});
        const double height = words.height() + 11;
        makeGeneralWindow(balloon, {.width = width, .height = height});
        words.toFront();
        balloon.at(0, -60 - height / 2);
        balloon.setAlpha(0.2);
        tween::to(balloon, {.time = 150, .y = balloon.y() - 10, .alpha = 1});
        tween::to(balloon, {.time = 900, .delay = 3150, .alpha = 0, .onComplete = [this, balloon, skill] {
                                balloon.remove();
                                describing_[skill] = false;
                            }});
        (void)x;
    }

public:
    // Tells the close handler that a level was gained, here or in a window that this one replaced.
    bool changed = false;

private:
    std::shared_ptr<EquipDetail> detail_;
    Group group_;
    Group panel_;
    Record skills_;
    Record state_;
    // Both maps are keyed by skill number, and a missing entry counts as false.
    std::map<int, bool> pending_;
    std::map<int, bool> describing_;
};

// Builds the window once the check reply is in. `changed` comes from the caller, since the window
// that held it is cleared here.
void openSkillWindowWith(const std::shared_ptr<EquipDetail>& detail, bool animate, const std::string& notice,
                         const Record& state, bool changed) {
    detail->clearSubWindows();
    detail->hideAreas();
    const Record skills = loadSkillMaster(detail->scene(), detail->record["no"], [](const Record&) {});
    const Group group = detail->makeSubWindow(getWord("skill") + "強化", animate, [weak = std::weak_ptr(detail)] {
        const auto held = weak.lock();
        if (!held) return;
        // The window and its flag are read before `clearSubWindows`; a detail that no longer
        // exists ends the handler at once.
        const auto* open = held->parts.wazaKyouka.alive() ? held->parts.wazaKyouka.attached<SkillWindow>() : nullptr;
        const bool changed = open && open->changed;
        setChargeFunc();
        held->clearSubWindows();
        held->showAreas();
        if (changed) held->rebuildDetail();
    });
    group.setName("skillWindow");
    detail->parts.wazaKyouka = group;
    auto& window = group.attach<SkillWindow>(detail, group, skills, state);
    window.changed = changed;
    window.build(notice);
}

} // namespace

// Draws the row on the detail page. The base and the button appear at once, the pictures when the
// check reply arrives; a piece without skills gets a line of text and sends no request.
void buildSkillRow(EquipDetail& detail, Group block, Point place, double width) {
    const Group row = newGroup(block).at(place).named("skillRow");
    detail.parts.skillRow = row;
    const Image base = setImage(row, "image/ui/equip/skill_base.png");
    base.setScale(width / std::max(1.0, base.width()), 28 / std::max(1.0, base.height()));
    const Record skills = loadSkillMaster(detail.record["no"]);
    if (!skills.isMap()) {
        drawText(row, getWord("skill") + "はありません", {.size = 11}).at(0, 0);
        return;
    }
    const auto shared = detail.shared_from_this();
    retryGetDBdata(
        row, equipment_requests::skillScript, equipment_requests::skillCheck(detail.record["id"].integer64()),
        [row, skills, width](const Record& reply) {
            // The pictures run from the left edge in steps of 24.5, and an unused slot takes no
            // step.
            double x = -width / 2 + 16;
            for (int skill = 1; skill <= skillCount; ++skill) {
                if (!hasSkill(skills, skill)) continue;
                const Image icon =
                    setImage(row, fmt::format("image/document/skill_thum/{}.png", skills[field(skill, "thum")].text()));
                icon.setScale(22.5 / std::max(1.0, icon.width()));
                icon.at(x, 0).named(fmt::format("rowIcon{}", skill));
                const Record level = reply[field(skill, "lv")];
                // Only a level that the reply gives as 0 or less dims the picture; a missing one
                // leaves it as it is. The mark is added when the cap is above 0, which means that
                // the skill can be learned now.
                if (level.present() && level.number() <= 0) {
                    icon.changeEffect();
                    if (reply[field(skill, "_Maxlv")].number() > 0)
                        setImage(row, "image/ui/general/notice.png")
                            .scaledBy(0.4)
                            .at(x + 10, -9)
                            .named(fmt::format("rowNotice{}", skill));
                }
                x += 24.5;
            }
        });
    detailButton(row, "image/ui/equip/bt_skilllv.png", "", 12, {40, 22})
        .at(width / 2 - 22, 0)
        .named("skillOpen")
        .onPress([weak = std::weak_ptr(shared)] {
            if (const auto held = weak.lock()) openSkillWindow(*held, true);
        });
    // The coin exchange reopens the skills once coins were bought; the detail's close clears this again.
    setChargeFunc(detail.scene(), [shared] { openSkillWindow(*shared, true); });
}

void openSkillWindow(EquipDetail& detail, bool animate, const std::string& notice) {
    const auto shared = detail.shared_from_this();
    // Taken before the request, while the window that holds the flag is still at hand.
    const bool changed = [&] {
        const auto* open = detail.parts.wazaKyouka.alive() ? detail.parts.wazaKyouka.attached<SkillWindow>() : nullptr;
        return open && open->changed;
    }();
    retryGetDBdata(detail.scene(), equipment_requests::skillScript,
                   equipment_requests::skillCheck(detail.record["id"].integer64()),
                   [shared, animate, notice, changed](const Record& reply) {
                       // The detail may have been closed while the request was under way.
                       if (!shared->alive()) return;
                       // On a failure nothing has been cleared yet, so a window that is already
                       // open stays in use.
                       if (!succeeded(reply)) return (void)makeNotice("通信エラーが発生しました");
                       openSkillWindowWith(shared, animate, notice, reply, changed);
                   });
}

} // namespace torva::old
