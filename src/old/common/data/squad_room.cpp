/*
 * Finds the first gap in squad 1 that a spare unit could fill and joins that with the tutorial
 * state, both read from the shared user data. `squadLeadDue` tests the state first, so the units
 * are searched only during a guided fight.
 */
#include "old/common/data/squad_room.hpp"

#include "core/game_state.hpp"
#include "old/common/data/earlier_state.hpp"

#include <algorithm>
#include <array>

namespace torva::old {
namespace {

constexpr int squadSlots = 6;
/// The tutorial's guided fights: the first battle, the one after the squads and the one after the equipment.
constexpr std::array guidedFights{3, 12, 17};

bool frontRow(const Record& unit) {
    // A unit without its own `masterData` gets its role from the `roles` master by `no`.
    const Record role = unit["masterData"].isMap() ? unit["masterData"] : _getMaster("roles", unit["no"]);
    const auto type = role["type"].integer();
    return type >= 1 && type <= 3;
}

bool holds(const Record& team, const Record& pid) {
    return std::ranges::any_of(team["team_pid"].values(),
                               [&](const Record& held) { return held.integer64() == pid.integer64(); });
}

} // namespace

std::optional<int> roomInFirstSquad(const Record& partners, const Record& teams) {
    const Record team = teams[1];
    for (int slot = 1; slot <= squadSlots; ++slot) {
        // A missing entry reads as -1 and so counts as empty, as 0 does.
        if (team["team_pid"][slot].integer64(-1) > 0) continue;
        const bool front = slot <= 3;
        // With slots 2 and 5 empty and only a type 4 unit spare, slot 2 is passed over and 5
        // returned.
        for (const Record& unit : partners.values())
            if (unit.isMap() && unit["pid"].integer64() > 0 && frontRow(unit) == front && !holds(team, unit["pid"]))
                return slot;
    }
    return std::nullopt;
}

bool guidedFightState() {
    const Record state = USER_DATA()["tutorialState"];
    return (state.present() && std::ranges::count(guidedFights, state.integer()) > 0) || belowLastGuideLevel();
}

bool squadLeadDue() {
    return guidedFightState() && roomInFirstSquad(USER_DATA()["partners"], USER_DATA()["team"]).has_value();
}

} // namespace torva::old
