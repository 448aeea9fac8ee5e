/*
 * Turns reward records into entries by looking up names and pictures in the master tables, then
 * fills a result frame with them from back to front, the button last. The closing callback is
 * bound to the owner before the button takes it. The equipment window also lists the abilities of
 * the first piece, facing its earlier ones if the caller gives them.
 */
#include "scenes/common/rewards/result_windows.hpp"

#include "core/game_state.hpp"
#include "core/units.hpp"
#include "scenes/common/rewards/result_frame.hpp"
#include "toolkit/icon_info.hpp"
#include "toolkit/label.hpp"
#include "toolkit/press.hpp"

#include <fmt/format.h>

#include <utility>

namespace torva {
namespace {

constexpr double firstColumn = -3;
constexpr double secondColumn = 85;

ResultEntry itemEntry(const Record& no) {
    return {itemIconPath(no), _getMaster("item_master", no)["name"].text()};
}

// Tells the kind of a record by the fields it has: `class` makes it a character, `eid` a piece of
// equipment, and neither an item. `class` is tested first and wins if both are there.
ResultEntry grantedEntry(const Record& record) {
    const Record no = record["no"];
    if (record["class"].present())
        return {fmt::format("image/document/icon/chr_icon_{}_1.png", no.text()),
                _getMaster("chara_master", no)["name"].text()};
    if (record["eid"].absent()) return itemEntry(no);
    const Record master = _getMaster("equip_master", no);
    return {itemIconPath(master["image_no"].orElse(no)), master["name"].text()};
}

/// Gives the height of each line.
std::vector<double> listAbilities(Group window, const Record& equip, double x, double width) {
    std::vector<double> lines;
    for (const Record& sid : equip["sid"].values()) {
        const Record skill = _getMaster("equip_skill_master", sid);
        if (skill.absent()) continue;
        // The size is read before the new line is added, so lines stand at 0, 12, 24. A skill that
        // is not in the table leaves no gap.
        const double y = lines.emplace_back(12.0 * static_cast<double>(lines.size()));
        Push(newLabel(window, skill["name"].text(), 10, {x, y}).fitWidth(width), [skill] { showUniqueSkill(skill); });
    }
    return lines;
}

void addAbilityPanel(Group window, const Record& equip, const Record& before) {
    newRect(window, 170, 80).at(73, 10).filled(grey(0.2, 0.8));
    newLabel(window, "【アビリティ】", 10, {-10, -15}, rgb(255, 255, 0));
    if (before.absent()) {
        listAbilities(window, equip, firstColumn, 155);
        return;
    }
    // The new abilities move to the narrower right column, and each line of the old ones gets an
    // arrow.
    listAbilities(window, equip, secondColumn, 70);
    for (const double y : listAbilities(window, before, firstColumn, 66))
        newText(window, "▶", {.size = 6, .color = white}).at(68, y);
}

} // namespace

void makeGetRewardWindow(Owner owner, const Record& rewards, Action onClose) {
    std::vector<ResultEntry> entries;
    for (const Record& reward : rewards.values())
        entries.emplace_back(itemEntry(reward[1])).quantity = reward[2].text();

    const ResultFrame window = openResultFrame();
    window.addTitle("報酬");
    window.addEntries(entries);
    window.addConfirmButton(owner.bind(std::move(onClose)));
}

// The shift keeps the last entry of a row at -50 for any count: two entries are shifted by -90 and
// stand at -130 and -50. Its right edge at -20 thus stays clear of the panel, which begins at -12.
void makeEquipWindow(Owner owner, const Record& records, const EquipWindowOptions& options, Action onClose) {
    const std::vector<Record> granted = records.values();
    std::vector<ResultEntry> entries;
    for (const Record& record : granted)
        entries.push_back(grantedEntry(record));

    const ResultFrame window = openResultFrame();
    window.addFanfare();
    window.addTitle(options.text);
    // However many there are, the entries keep to the left of the ability panel.
    window.addEntries(entries, {.rowShift = -10 - 40 * static_cast<double>(entries.size()), .columns = 3});
    addAbilityPanel(window, granted.empty() ? Record() : granted.front(), options.before);
    window.addConfirmButton(owner.bind(std::move(onClose)));
}

void craftAnime(const Action& onEnd) {
    if (onEnd) onEnd();
}

} // namespace torva
