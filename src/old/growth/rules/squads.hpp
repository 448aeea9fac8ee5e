#pragma once

#include "base/record.hpp"

#include <optional>
#include <string>
#include <vector>

/// The earlier squad screen's rules, free of the display: the entry, the squad range, the selected slot, what the
/// picker offers, what may be removed, the totals, the union rest, the fuel and the event squads' HP.
namespace torva::old::growth {

inline constexpr int partyMax = 6;
/// The first of the three event squads.
inline constexpr int firstEventSquad = 5;

/// The unit's `roles` record, kept on it as `masterData` once read.
[[nodiscard]] Record roleOfUnit(Record unit);

/// How the screen was entered.
struct SquadEntry {
    std::string kind = "normal"; ///< "normal", "daily", "union" or "event"
    int first = 1;
    int count = 1;
    bool editable = true;
    Record roundNo;

    [[nodiscard]] int last() const { return first + count - 1; }
};
[[nodiscard]] SquadEntry squadEntryOf(const Record& post);

/// "部隊2" for event squad 6, "編成" for a range of one, "編成3" for the third squad of a range.
[[nodiscard]] std::string squadTitle(const SquadEntry& entry, int shown);
/// The next (step 1) or previous (step -1) squad of the range, wrapping round.
[[nodiscard]] int pagedSquad(const SquadEntry& entry, int shown, int step);

/// The slot that the cursor ends on: slot 1, then the first empty slot, then the kept slot, the last met in slot
/// order winning.
[[nodiscard]] int cursorSlot(const Record& teamNo, std::optional<int> kept);

/// Whether a unit type stands in the front row (slots 1 to 3).
[[nodiscard]] bool frontType(int type);
[[nodiscard]] bool frontSlot(int slot);
/// Whether the unit's id stands in the squad's `team_pid`, compared as numbers.
[[nodiscard]] bool holdsUnit(const Record& team, const Record& pid);
/// The units that the picker offers for a slot: of the slot's row, and in no squad that bars them (for "event" the
/// three event squads, else the squad shown).
[[nodiscard]] std::vector<Record> pickerUnits(const Record& partners, const Record& teams, const SquadEntry& entry,
                                              int shown, int slot);

enum class Removal { Nothing, Allowed, KeepOne, KeepOneInFirstEventSquad };
[[nodiscard]] Removal removalOf(const SquadEntry& entry, int shown, int units, bool slotHolds);
/// The toast of a refused removal; empty when there is none.
[[nodiscard]] std::string removalText(Removal removal);

/// The six ids in slot order joined by commas, -1 for an empty slot.
[[nodiscard]] std::string teamPidText(const Record& teamPid);
/// A squad save (request 4450) that the server made: the ids, the unit numbers of those ids from the unit list (the
/// number of the form that each unit shows), and the HP state.
void fileSquadSave(Record team, const Record& reply, const Record& partners);
/// Puts a unit's id into a slot (1 to 6), -1 to empty it, and its number beside it.
void placeInSlot(Record team, int slot, const Record& pid, const Record& partners);

/// Combat power and fuel of the squad shown; for "event" the fuel of every squad of the range, for "union" none.
struct SquadTotals {
    double power = 0;
    double fuel = 0;
    int units = 0;
};
[[nodiscard]] SquadTotals squadTotals(const SquadEntry& entry, const Record& teams, int shown, const Record& partners);

/// A unit rests while less than the rest time has passed since its last union sortie.
[[nodiscard]] bool resting(const Record& unit, double now, double recoveryTime);
[[nodiscard]] double restLeft(const Record& unit, double now, double recoveryTime);
/// "1:05:09"; a rest that has run out reads "0:00:00".
[[nodiscard]] std::string restText(double seconds);

/// The union sortie's question: how many of the squad's units rest and what that costs.
struct UnionSortie {
    int units = 0;
    int resting = 0;
    double cost = 0;
};
[[nodiscard]] UnionSortie unionSortieOf(const Record& team, const Record& partners, double now, double recoveryTime,
                                        double recoveryCost);
[[nodiscard]] std::string unionSortieQuestion(const UnionSortie& sortie);

[[nodiscard]] bool fuelEnough(double held, double total);

/// Whether the unit of that id is alive in an HP state; every unit is when the state is no map.
[[nodiscard]] bool aliveIn(const Record& hpState, const Record& pid);
/// The first squad of the range that holds a unit alive, else the first.
[[nodiscard]] int eventSortieSquad(const SquadEntry& entry, const Record& teams);

/// The HP gauge of a unit in an event squad.
struct HpGauge {
    double hp = 0;
    double max = 0;
    double fill = 1;
    bool healable = false;
};
[[nodiscard]] HpGauge hpGaugeOf(const Record& hpState, const Record& pid, double fullHp);

/// "sound/document/voice/016/016_Teaming.wav".
[[nodiscard]] std::string teamingVoice(int baseNo);

} // namespace torva::old::growth
