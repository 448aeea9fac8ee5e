/*
 * Builds a popup from the unit's values at the moment of opening: two columns of named numbers on
 * the left and a grid of skill icons on the right. The numbers are not refreshed while it is open.
 * addColumn serves both the stats and the resistances, through the `of` that both value types
 * offer, and addSkills places active skills before passive ones.
 */
#include "scenes/battle/view/status_window.hpp"

#include "base/numbers.hpp"
#include "core/settings.hpp"
#include "core/units.hpp"
#include "core/vocabulary.hpp"
#include "toolkit/image.hpp"
#include "toolkit/label.hpp"
#include "toolkit/popup.hpp"
#include "toolkit/press.hpp"
#include "toolkit/unit_popups.hpp"

#include <algorithm>

namespace torva::battle {
namespace {

constexpr double headingY = -122;
constexpr double skillIconSize = 45;

// The order here is the order on screen, and a passive skill whose source has no entry is not
// listed.
constexpr std::pair<PassiveSource, std::string_view> passiveCaptions[] = {
    {PassiveSource::Own, "パッシブ"}, {PassiveSource::Booster, "ブースター"}, {PassiveSource::Equipment, "装備"}};

template <class Values>
void addColumn(Group popup, double x, std::string_view heading, StatusGroup group, const Values& values) {
    std::vector<std::pair<StatusType, double>> rows;
    // `of` is asked by the type's place in the result of getStatusType, counted from 1: rows is
    // still empty for the first type. The sorting must therefore wait until all values have been
    // read.
    for (const StatusType& type : getStatusType(group, Hate::With))
        rows.emplace_back(type, values.of(static_cast<int>(rows.size()) + 1));
    std::ranges::stable_sort(rows, {}, [](const auto& row) { return row.first.order; });

    double y = headingY;
    newLabel(popup, heading, 13, {x, y}, fontColor);
    for (const auto& [type, value] : rows) {
        y += 23;
        newLabel(popup, type.name + ":", 11, {x, y}).fitWidth(75);
        newText(popup, formatNumber(value), {.size = 11, .color = white}).anchored(anchor::right).at(x + 120, y);
    }
}

void addSkills(Group popup, const Unit& unit) {
    constexpr int perColumn = 4;
    int place = 0;
    const auto add = [&](const Record& skill, std::string_view caption) {
        // Cells fill downwards, four to a column: place 5 is column 1, row 1, at x 146 and y -38.
        const Group cell = newGroup(popup).at(90 + 56 * (place / perColumn), -100 + 62 * (place % perColumn));
        ++place;
        setImage(cell, skillIconPath(skill["icon"])).sized(skillIconSize, skillIconSize);
        newText(cell, caption, {.size = 9, .color = white}).at(0, 30);
        // The record is captured by value, since the press comes after the reference `skill` has
        // gone out of scope.
        Push(cell, [skill] { upcalls<UnitPopups>().skillStatusWindow(skill, {}); });
    };
    for (const Skill& skill : unit.activeSkills)
        add(skill.record, "アクティブ");
    for (const auto& [source, caption] : passiveCaptions)
        for (const PassiveSkill& skill : unit.passiveSkills)
            if (skill.source == source) add(skill.record, caption);
}

} // namespace

Group openStatusWindow(const Unit& unit) {
    const Popup popup = makePopupWindow(
        {.position = screen::center, .width = 500, .height = 300, .closeMode = CloseMode::CornerButton});
    addColumn(popup, -230, "ステータス", StatusGroup::Unit, unit.status);
    addColumn(popup, -85, "異常状態耐性", StatusGroup::Ailment, unit.abnormalResist);
    addSkills(popup, unit);
    return popup;
}

} // namespace torva::battle
