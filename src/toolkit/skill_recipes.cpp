/*
 * Opens a popup with a skill's name and description and, beneath them, the fusions that use it.
 * These are found backwards: each row of the skill master is a possible result, and its
 * `union_pattern` is searched for the shown skill.
 */
#include "base/strings.hpp"
#include "core/game_state.hpp"
#include "toolkit/item_info.hpp"
#include "toolkit/label.hpp"

#include <fmt/format.h>

namespace torva {
namespace {

/// Empty when the result is not fused from that skill. A pattern may hold the skill twice, as its own partner.
std::string recipeLine(const Record& result, double skillNo) {
    auto pattern = result["union_pattern"].valuesByKey();
    const auto own = std::ranges::find_if(pattern, [&](const Record& no) { return no.is(skillNo); });
    if (own == pattern.end()) return {};
    // Only one entry goes, so a skill that is its own partner is still listed: for skill 7 the
    // pattern {7, 7} leaves 7, and {7, 9} leaves 9.
    pattern.erase(own);
    std::vector<std::string> partners;
    for (const Record& no : pattern)
        partners.push_back(_getMaster("equip_skill_master", no)["name"].text());
    return fmt::format("\n・【{}】と合体で【{}】({})", join(partners, "】&【"), result["name"].text(),
                       result["info"].text());
}

} // namespace

Popup equipSkillInfo(Group parent, const Record& skill) {
    const Popup popup =
        makePopupWindow({.position = {0, 0}, .width = 260, .height = 250, .closeMode = CloseMode::CornerButton});
    parent.insert(popup);
    newText(popup, skill["name"].text(), {.size = 18, .color = white}).at(0, -85).fitWidth(150);
    newText(popup, skill["info"].text(), {.size = 12, .color = white}).at(0, -55).fitWidth(150);
    newRect(popup, 365, 140).at(0, 35).filled(black.withAlpha(0.8));
    std::string recipes;
    // Each recipe brings its own leading line break, so plain appending is enough.
    for (const Record& result : _getMaster("equip_skill_master").values())
        recipes += recipeLine(result, skill["no"].number());
    newLabel(popup, recipes, 10, {-180, -15}).anchored(anchor::topLeft).fitWidth(340);
    return popup;
}

} // namespace torva
