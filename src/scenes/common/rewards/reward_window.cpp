/*
 * Turns granted records into the entries of a result frame and adds a confirm button and, if
 * given, lines of damage. `lookOf` finds the picture and name of a record, `entryOf` adds its
 * note, count and sound, and `entriesOf` joins the rewards and the bonus records into one list.
 * `makeRewardWindow` hands that list to the frame. The later callbacks keep their own copies of
 * the records they draw.
 */
#include "scenes/common/rewards/reward_window.hpp"

#include "core/game_state.hpp"
#include "core/sound_player.hpp"
#include "core/units.hpp"
#include "scenes/common/rewards/result_frame.hpp"
#include "toolkit/digits.hpp"
#include "toolkit/text.hpp"
#include "toolkit/typewriter.hpp"

#include <utility>

namespace torva {
namespace {

/// The picture and the name of a granted record, whose kind shows in the fields that it carries.
ResultEntry lookOf(const Record& reward) {
    // Numbers may occur in several tables, so the item table is only a first guess. The checks
    // below run in order and a later match overwrites an earlier one: a record with `eid` ends up
    // with the equipment's name and picture even if an item has the same number.
    const Record no = reward["no"];
    Record master = _getMaster("item_master", no);
    std::string image = itemIconPath(no);
    if (const Record gem = _getMaster("gem_master", no); master.absent() && gem.present()) {
        master = gem;
        image = itemIconPath(gem["image_no"].orElse(no));
    }
    if (reward["eid"].isSet()) {
        master = _getMaster("equip_master", no);
        image = itemIconPath(master["image_no"].orElse(no));
    }
    if (reward["class"].isSet()) {
        master = _getMaster("chara_master", no);
        image = charaIconPath(no);
    }
    if (reward["fid"].isSet()) master = _getMaster("fairy_master", no);
    // An avatar takes its name from the character in `chara_no`, or failing that from the
    // character with the avatar's own number. Its picture goes by the avatar's number.
    if (reward["is_equip"].isSet()) {
        const Record avatar = _getMaster("avatar_master", no);
        master = _getMaster("chara_master", avatar["chara_no"].orElse(avatar["no"]));
        image = "image/document/icon/icon_avatar_" + no.text() + ".png";
    }
    return {.image = image, .name = master["name"].text()};
}

void drawCount(Group cell, double count, std::optional<Color> color) {
    constexpr double step = 8.5;
    const Group digits = newGroup(cell).at(21, 14);
    drawNumOld(digits, count, {.position = {step / 2, 0}, .prefix = "lv_", .step = step, .scale = 0.5, .color = color});
    // A count wider than the entry is squeezed to 0.9 of the entry's size. If that size were 40,
    // digits 60 wide would get a factor of 0.6 and take up 36.
    if (digits.width() > resultEntrySize) digits.setXScale(0.9 * resultEntrySize / digits.width());
}

ResultEntry entryOf(const Record& reward, std::optional<Color> numColor) {
    ResultEntry entry = lookOf(reward);
    // The frame runs this after `entryOf` has returned, so the record and the color are captured
    // by value.
    entry.adorn = [reward, numColor](Group cell) {
        if (const std::string note = reward["duplicate_flag"].text(); !note.empty())
            newText(cell, note, {.size = 10, .outline = outlineFull}).at(0, 27).fitWidth(158);
        if (const double count = reward["add_qty"].number(); count > 0) drawCount(cell, count, numColor);
    };
    entry.onFlashed = [] { sound().play("sound/document/se/result_se1.mp3"); };
    return entry;
}

std::vector<ResultEntry> entriesOf(const Record& rewards, const RewardWindowOptions& options) {
    std::vector<ResultEntry> entries;
    for (const Record& reward : rewards.values())
        entries.push_back(entryOf(reward, options.numColor));
    // `emplace_back` returns the entry inside the list, so the tag lands on the stored one.
    for (const Record& reward : options.bonusList.values())
        entries.emplace_back(entryOf(reward, options.numColor)).tag = "bonus";
    return entries;
}

void typeDamage(Group window, std::string_view label, const Record& damage, double y) {
    // The x at which the label ends and the number begins. A label 120 wide therefore starts at
    // `seam - 120`, and labels of different length still line their numbers up.
    constexpr double seam = screen::centerX - 90;
    const auto typeNumber = [window, damage, y] {
        textEffect(window, damage.text(), {.size = 15, .pointHide = true, .textType = Placeholders::Digits})
            .at(seam, y);
    };
    const Typewriter line = textEffect(window, label, {.size = 15, .pointHide = true}, typeNumber);
    line.at(seam - line.textSize().width, y);
}

void addDamage(Group window, const Record& damage) {
    const Record total = damage["total_damage"];
    if (total.present()) typeDamage(window, "累計与ダメージ：", total, 100);
    // Without a total, the present damage moves up to the total's place at 100, so no gap is left.
    if (const Record now = damage["now_damage"]; now.present())
        typeDamage(window, "今回の与ダメージ：", now, total.present() ? 80 : 100);
}

} // namespace

void makeRewardWindow(Owner owner, const Record& rewards, Action onClose, const RewardWindowOptions& options) {
    const ResultFrame window = openResultFrame();
    window.addFanfare();
    window.addTitle(options.title, 20, 0);
    window.addEntries(entriesOf(rewards, options));

    // Bound to the owner, so that closing the window after the owner has gone does not call into
    // it.
    window.addConfirmButton(owner.bind(std::move(onClose)));
    addDamage(window, options.damage_data);
}

} // namespace torva
