/*
 * Turns a unit's state into the texts, icon paths and hit frames that a presenter draws, without
 * changing the unit. State lines come out in a fixed order: sudden death, stored triggers, buffs,
 * then states, each built through the same line maker.
 */
#include "scenes/battle/rules/display_rules.hpp"

#include "base/numbers.hpp"
#include "base/strings.hpp"

#include <algorithm>
#include <fmt/format.h>

namespace torva::battle {
namespace {

// Each "rate" in the text is replaced by the number. Negative turns mean that the state has no
// end.
StateLine makeLine(std::string_view icon, std::string_view info, double rate, int turns) {
    return {fmt::format("image/document/icon/battle/{}.png", icon), replaceAll(info, "rate", formatNumber(rate)),
            turns < 0 ? "永続" : fmt::format("残り{}ターン", turns)};
}

// `shownRate`, where set, replaces the real rate for display only. A fraction of 0.25 is shown as
// 25.
StateLine lineOf(const BuffDefinition& definition, std::string_view icon, int turns) {
    const Rate rate = definition.shownRate.value_or(definition.rate);
    return makeLine(icon, definition.info, rate.isFraction ? rate.value * 100 : rate.value, turns);
}

} // namespace

std::vector<StateLine> stateLines(const Unit& unit, std::string_view suddenDeathText) {
    std::vector<StateLine> lines;
    if (unit.suddenDeathRate > 0)
        lines.push_back(makeLine("state_icon11_2", suddenDeathText, unit.suddenDeathRate, -1));
    // A stored trigger shows `triggerVal` as its remaining turns.
    for (const BuffDefinition& stored : unit.triggerBuffs)
        lines.push_back(lineOf(stored, stored.triggerIcon, stored.triggerVal));
    for (const BuffRecord& buff : unit.buffs)
        lines.push_back(lineOf(buff.definition, buff.definition.icon, buff.definition.turn));
    for (const auto& entries : unit.states)
        for (const StateEntry& entry : entries) {
            lines.push_back(lineOf(entry.definition, entry.definition.icon, entry.definition.turn));
            if (entry.showCount) lines.back().count = fmt::format("残り{}回", formatNumber(entry.definition.condition));
        }
    return lines;
}

std::string orderIconPath(const Unit& unit) {
    const auto path = [](std::string_view kind, const auto& name) {
        return fmt::format("image/document/icon/icon_{}{}.png", kind, name);
    };
    const UnitLook& look = unit.look;
    if (!look.isCharacter) return path(look.imageNo.asNumber() ? "mns_" : "", look.imageNo.text());
    return look.avatarNo > 0 ? path("avatar_", look.avatarNo) : path("chr_", unit.no);
}

// Late frames are packed against the end in order: {5, 20, 30} in 12 frames becomes {5, 10, 11}.
// With more hits than frames, several share frame 1, so none is lost.
std::vector<int> fitHitFrames(std::vector<int> frames, int frameCount) {
    int latest = frameCount - static_cast<int>(frames.size());
    for (int& frame : frames)
        frame = std::max(std::min(frame, latest++), 1);
    return frames;
}

} // namespace torva::battle
