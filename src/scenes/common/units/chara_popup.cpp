/*
 * Shows one character in a modal: the portrait with its name plate on the left, and a panel of
 * statuses and skills on the right. `charaInfoStatus` opens the modal and places the parts, which
 * read the given record and leave it unchanged. The name plate can also be used by itself.
 */
#include "scenes/common/units/chara_popup.hpp"

#include "core/game_state.hpp"
#include "core/units.hpp"
#include "scenes/common/units/skill_views.hpp"
#include "scenes/common/units/status_rows.hpp"
#include "toolkit/back_button.hpp"
#include "toolkit/label.hpp"
#include "toolkit/modal.hpp"
#include "toolkit/press.hpp"

namespace torva {
namespace {

constexpr Color headerColor = rgb(255, 230, 60);
constexpr double fadeTime = 200;
constexpr double skillIconSize = 50;

// The level is left out for a character with an `avatar_no` above 0. Without a status record the
// panel ends after the heading and level.
void addStatuses(Group panel, const Record& chara) {
    newLabel(panel, "【ステータス】", 11, {-100, -118}, headerColor);
    if (chara["avatar_no"].number() <= 0) newLabel(panel, "Lv" + chara["level"].text("1"), 11, {-90, -101});
    if (chara["status"].absent()) return;
    // A copy, so the endings added to the names below stay within this popup. Attack gets "(空):"
    // when `atk_type` is above 1, and just a colon otherwise.
    auto types = statusesInDisplayOrder();
    for (StatusType& status : types)
        status.name += status.type == "atk" && chara["atk_type"].number() > 1 ? "(空):" : ":";
    newStatusRows(panel, chara, types,
                  {.rowsPerColumn = 9, .columnWidth = 110, .rowHeight = 11, .size = 9, .valueWidth = 40})
        .at(-90, -91);
}

void addSkills(Group panel, const Record& chara) {
    newLabel(panel, "【スキル】", 11, {-100, 26}, headerColor);
    newLabel(panel, "アクティブ", 9, {-90, 46});
    // Skills are counted from 1, and only the first active one is shown.
    if (const Record active = chara["active_skill_data"][1]; active.present())
        newSkillIcon(panel, active, skillIconSize).at(-65, 82);

    newLabel(panel, "パッシブ", 9, {-20, 46});
    const auto passives = chara["passive_skill_data"].valuesByKey();
    const Group row = newGroup(panel).at(-20, 82);
    // Centres lie at 25, 80 and 135, so the row starts at x 0. Three icons of 50 with gaps of 5
    // span 160, which the line below scales by 0.75 to fit 120.
    for (std::size_t i = 0; i < passives.size(); ++i)
        newSkillIcon(row, passives[i], skillIconSize).at((skillIconSize + 5) * i + skillIconSize / 2, 0);
    if (row.width() > 120) row.setScale(120 / row.width());
}

} // namespace

Group newCharaNamePlate(Group parent, const Record& chara) {
    const Group plate = newGroup(parent);
    setImage(plate, "image/ui/profile_name.png").sized(200, 50);
    newLabel(plate, _getMaster("chara_master", chara["no"])["name"].text(), 18, {-52, -8}).fitWidth(140);
    // An unknown class leaves the plate with the name alone.
    if (const auto type = getCharaType(chara["class"].integer())) {
        setImage(plate, classIconPath(type->no)).sized(32, 32).at(-76, 0);
        newLabel(plate, type->name, 12, {-52, 13});
    }
    return plate;
}

void charaInfoStatus(const Record& chara) {
    const auto [popup, backdrop] = openModal({.fadeTime = fadeTime, .startAlpha = 0.01, .tint = grey(0.6)});
    onBackdropTappedOrBack(backdrop, [popup = popup] { closeModal(popup, fadeTime); });

    // Entries 1 to 3 are x, y and scale. The art is moved 100 to the left to make room for the
    // panel, which covers x 30 to 250.
    const Record place = portraitMaster(chara)["profile_pos"];
    setImage(popup, portraitPath(chara)).at(place[1].number() - 100, place[2].number()).withScale(place[3].number(0.5));
    newCharaNamePlate(popup, chara).at(-110, 110);

    const Group panel = newGroup(popup).at(140, 0);
    setImage(panel, "image/ui/win_7.png").sized(220, 270);
    addStatuses(panel, chara);
    addSkills(panel, chara);
}

} // namespace torva
