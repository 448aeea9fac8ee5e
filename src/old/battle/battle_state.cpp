/*
 * Reads the player's fuel, team and partners from USER_DATA() anew on each call, and switches
 * scenes for the battle; the record chooseTeam returns has the shape teamUnits takes.
 */
#include "old/battle/battle_state.hpp"

#include "old/battle/field_view.hpp"
#include "old/battle/masters_reader.hpp"

#include "core/game_state.hpp"
#include "core/scene_manager.hpp"

namespace torva::old::battle {

BattleState::BattleState() = default;
// Defined here, where field_view.hpp is included, because the header only forward-declares
// FieldView and unique_ptr needs the complete type to delete it.
BattleState::~BattleState() = default;

std::optional<double> BattleState::fuel() const {
    const Record record = USER_DATA()["items"][itemStamina];
    if (!record["num"].asNumber()) return std::nullopt;
    return record["num"].number();
}

void BattleState::leaveTo(const std::string& scene, const Record& post, std::string_view effect) {
    phase = ScenePhase::Switching;
    gm().setView(scene, post, effect);
}

Record chooseTeam(int teamId) {
    const Record teams = USER_DATA()["team"];
    const int wanted = teamId > 0 ? teamId : 1;
    for (const Record& team : teams.values())
        if (team["team_id"].integer() == wanted) return team;
    // Reached when no team_id matches: a request for team 3 that isn't there yields the entry
    // under key 1, without checking its team_id.
    return teams[1];
}

std::array<std::optional<UnitRecord>, 6> teamUnits(const Record& team) {
    std::array<std::optional<UnitRecord>, 6> units;
    const Record partners = USER_DATA()["partners"];
    for (int slot = 1; slot <= 6; ++slot) {
        // Slots count from 1 in the record but from 0 in the array, so slot 6 fills units[5]; a
        // pid of 0 or less, or one no partner has, leaves its place empty.
        const int pid = team["team_pid"][slot].integer();
        if (pid <= 0) continue;
        for (const Record& partner : partners.values()) {
            if (partner["pid"].integer() != pid) continue;
            UnitRecord unit = readUnit(partner);
            // The team's hp is keyed by the pid as a string; without a number there, teamHp stays
            // as readUnit left it.
            if (const Record hp = team["team_hp"][std::to_string(pid)]["hp"]; hp.asNumber()) unit.teamHp = hp.number();
            units[static_cast<std::size_t>(slot - 1)] = unit;
        }
    }
    return units;
}

} // namespace torva::old::battle
