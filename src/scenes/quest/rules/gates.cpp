/*
 * Decides from the user record and the hub's reply whether a content is open to the player, and
 * gives the text to show when it is not. The raid and the tower check season and level together,
 * the arena only the level.
 */
#include "scenes/quest/rules/gates.hpp"

#include "core/text_table.hpp"

#include <algorithm>
#include <fmt/format.h>

namespace torva::quest {
namespace {

constexpr int worldRaidLevelText = 2019;
constexpr int arenaLevelText = 6010;

Barred levelGate(const Record& user, const Record& needed, std::string message) {
    // Reaching the needed level is enough: with 30 needed, 29 is barred and 30 passes.
    if (user["level"].number() < needed.number()) return message;
    return std::nullopt;
}

/// The server's own reason comes before the level, and the level before a content that is simply not held.
Barred seasonalGate(const Record& open, const Record& closeText, Barred byLevel) {
    if (open.isSet() && closeText.isSet()) return closeText.text();
    // An empty `byLevel` with `open` set means that the way is open. A player below the level gets
    // the level text even when nothing is held.
    if (byLevel || open.isSet()) return byLevel;
    return "開催されていません";
}

} // namespace

Barred worldRaidGate(const Record& overview, const Record& user) {
    const Record needed = user["world_open"];
    return seasonalGate(overview["raid_open"], overview["raid_close_text"],
                        levelGate(user, needed, getTextData(worldRaidLevelText, {needed})));
}

Barred towerGate(const Record& overview, const Record& user) {
    const Record needed = user["tower_open"];
    return seasonalGate(
        overview["tower_open"], overview["tower_close_text"],
        levelGate(user, needed, fmt::format("深層ウェブは司令官レベル{}で開放されます", needed.text())));
}

Barred arenaGate(const Record& user) {
    const Record needed = user["arena_open"];
    return levelGate(user, needed, getTextData(arenaLevelText, {needed}));
}

bool equipmentOverflows(const Record& user) {
    const auto held = std::ranges::count_if(user["equips"].values(),
                                            [](const Record& equip) { return equip["hidden"].number(1) <= 0; });
    const auto cap = user["equip_max"].asInteger();
    // A full store is still allowed: with a cap of 100, 101 pieces overflow. Without a cap nothing
    // does.
    return cap && held > *cap;
}

} // namespace torva::quest
