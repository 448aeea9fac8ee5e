/*
 * Draws one person of the guild's lists, a member or an applicant, and puts buttons at the row's
 * right end. The person is drawn into a scaled group inside the row, while buttons are placed on
 * the row itself, so a caller can add them afterwards or leave them out.
 */
#include "scenes/guild/home/member_row.hpp"

#include "core/text_table.hpp"
#include "scenes/common/global_menu/player_display.hpp"
#include "scenes/guild/profile/profile_window.hpp"
#include "scenes/guild/rules/member_actions.hpp"
#include "scenes/guild/widgets.hpp"
#include "toolkit/countdown.hpp"

namespace torva::guild {
namespace {

constexpr double rowScale = 0.8;
constexpr Point portrait{-156, 0};
constexpr double textX = -126;
constexpr Color cyan = rgb(0, 255, 255);
constexpr int questTeam = 1;
constexpr int lastLoginText = 7074;
constexpr int totalPowerText = 7075;

} // namespace

Group memberRow(Group row, const Record& member) {
    // Coordinates inside this group shrink with it: the portrait's x of -156 becomes -124.8 in the
    // row. The buttons are not in the group, so their slots are x values of the row itself.
    const Group group = newGroup(row).withScale(rowScale);
    const Record user = member["user_data"];
    newRect(group, 40, 40).at(portrait).filled(grey(0.5));
    Push(newCommanderIcon(group, user, 40).at(portrait), [uid = member["uid"]] { showUserInfo(uid, questTeam); });
    newOutlined(group, officeLabel(member), 10).at(portrait + Point{0, -25});
    newOutlined(group, "Lv:" + user["lv"].text(), 10).at(portrait + Point{0, 24});

    newLabel(group, user["name"].text(), 15, {textX, -15}).fitWidth(130);
    newFigure(group, getTextData(lastLoginText), 8, {62, -20}, cyan);
    newFigure(group, makeCountDownD(user["last_login"].number()), 8, {62, -9}, cyan).fitWidth(50);
    newLabel(group, getTextData(totalPowerText) + "：" + user["total_fp"].text(), 11, {textX, 5}).fitWidth(100);
    // Drawn only when the record carries the points, so records without them get no empty label.
    if (const Record points = member["total_stamina"]; points.present())
        newLabel(group, "貢献値：" + points.text(), 11, {textX, 20});
    newSeparator(group, 360, 36);
    return group;
}

void addRowButton(Group row, RowSlot slot, std::string_view label, Action onPress) {
    makeGeneralButton(row, "image/ui/menu_btnex.png", label)
        .scaledBy(rowScale)
        .at(static_cast<int>(slot), 0)
        .onPress(std::move(onPress));
}

} // namespace torva::guild
