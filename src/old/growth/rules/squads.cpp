/*
 * Holds the rules of the squad screen: which squad and slot are shown, who may be picked or
 * removed, and what a sortie costs. `squadEntryOf` turns the scene's post into an entry whose
 * kind, first squad and count steer the paging, titles, picker and totals. Each team keeps
 * `team_pid` and `team_no` side by side, with -1 for an empty slot, and `placeInSlot` and
 * `fileSquadSave` change both together. Slots count from 1 to `partyMax`.
 */
#include "old/growth/rules/squads.hpp"

#include "core/game_state.hpp"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

namespace torva::old::growth {
namespace {

// Tries the id as the key first and then searches the units by their own `pid`. Ids of 0 or less
// mean an empty slot and give an empty record.
Record unitOf(const Record& partners, const Record& pid) {
    if (pid.integer64() <= 0) return {};
    if (const Record unit = partners[pid.integer64()]; unit.isMap()) return unit;
    for (const Record& unit : partners.values())
        if (unit["pid"].integer64() == pid.integer64()) return unit;
    return {};
}

} // namespace

// Looks in the roles table only when the unit does not carry its master data yet.
Record roleOfUnit(Record unit) {
    if (!unit["masterData"].isMap()) unit.set("masterData", _getMaster("roles", unit["no"]));
    return unit["masterData"];
}

// Takes over only values that make sense; an unknown kind, or a number of 0 or less, leaves the
// entry's default.
SquadEntry squadEntryOf(const Record& post) {
    SquadEntry entry;
    if (const std::string kind = post["case"].text();
        kind == "daily" || kind == "union" || kind == "event" || kind == "normal")
        entry.kind = kind;
    if (post["team_id"].integer() > 0) entry.first = post["team_id"].integer();
    if (post["team_num"].integer() > 0) entry.count = post["team_num"].integer();
    if (post["team_flag"].isBool() || post["team_flag"].isNumber()) entry.editable = post["team_flag"].isSet();
    entry.roundNo = post["roundNo"];
    return entry;
}

// Event squads are numbered from 5, so squad 5 is titled 1. The others count from the entry's
// first squad.
std::string squadTitle(const SquadEntry& entry, int shown) {
    if (entry.kind == "event") return fmt::format("部隊{}", shown - 4);
    if (entry.count > 1) return fmt::format("編成{}", shown - entry.first + 1);
    return "編成";
}

// Wraps at both ends: with first 5, count 3 and squad 5 shown, a step of -1 gives place 2, squad
// 7. `count` must not be 0, which `squadEntryOf` sees to by taking only positive ones.
int pagedSquad(const SquadEntry& entry, int shown, int step) {
    const int place = ((shown - entry.first + step) % entry.count + entry.count) % entry.count;
    return entry.first + place;
}

int cursorSlot(const Record& teamNo, std::optional<int> kept) {
    int cursor = 1;
    bool emptyMet = false;
    for (int slot = 1; slot <= partyMax; ++slot) {
        // A slot that the record lacks reads as -1 and so counts as empty.
        if (!emptyMet && teamNo[slot].integer(-1) < 0) {
            emptyMet = true;
            cursor = slot;
        }
        if (kept == slot) cursor = slot;
    }
    return cursor;
}

bool frontType(int type) {
    return type >= 1 && type <= 3;
}

bool frontSlot(int slot) {
    return slot <= 3;
}

bool holdsUnit(const Record& team, const Record& pid) {
    return std::ranges::any_of(team["team_pid"].values(),
                               [&](const Record& held) { return held.integer64() == pid.integer64(); });
}

std::vector<Record> pickerUnits(const Record& partners, const Record& teams, const SquadEntry& entry, int shown,
                                int slot) {
    std::vector<Record> units;
    for (const Record& unit : partners.valuesByKey()) {
        if (!unit.isMap()) continue;
        // Front slots, 1 to 3, take only types 1 to 3, and the other slots only the other types.
        if (frontType(roleOfUnit(unit)["type"].integer()) != frontSlot(slot)) continue;
        bool placed = false;
        // A unit serves in one of the three event squads at most, so all three are searched.
        // Elsewhere only the shown squad counts, and a unit may stand in several.
        if (entry.kind == "event") {
            for (int team = firstEventSquad; team < firstEventSquad + 3; ++team)
                placed = placed || holdsUnit(teams[team], unit["pid"]);
        } else {
            placed = holdsUnit(teams[shown], unit["pid"]);
        }
        if (!placed) units.push_back(unit);
    }
    return units;
}

// Ordinary squads must keep one unit. Of the event squads only the first must; the others may be
// emptied.
Removal removalOf(const SquadEntry& entry, int shown, int units, bool slotHolds) {
    if (!slotHolds) return Removal::Nothing;
    if (entry.kind != "event") return units <= 1 ? Removal::KeepOne : Removal::Allowed;
    return shown == firstEventSquad && units <= 1 ? Removal::KeepOneInFirstEventSquad : Removal::Allowed;
}

std::string removalText(Removal removal) {
    switch (removal) {
    case Removal::KeepOne: return "1人以上編成しておく必要があります";
    case Removal::KeepOneInFirstEventSquad: return "1部隊目は1人以上編成しておく必要があります";
    default: return {};
    }
}

// Writes every slot, since the position tells the server the slot: units 12 and 7 in slots 1 and 3
// begin "12,-1,7".
std::string teamPidText(const Record& teamPid) {
    std::string text;
    for (int slot = 1; slot <= partyMax; ++slot) {
        const std::int64_t pid = teamPid[slot].integer64(-1);
        text += (slot > 1 ? "," : "") + std::to_string(pid > 0 ? pid : -1);
    }
    return text;
}

void placeInSlot(Record team, int slot, const Record& pid, const Record& partners) {
    Record ids = team.child("team_pid");
    Record numbers = team.child("team_no");
    // Fills the gaps first, so that both records have every slot before one is changed.
    for (int each = 1; each <= partyMax; ++each) {
        if (ids[each].absent()) ids.set(each, -1);
        if (numbers[each].absent()) numbers.set(each, -1);
    }
    const Record unit = unitOf(partners, pid);
    // A unit that `partners` lacks empties the slot in both records, so the two never disagree
    // about it.
    ids.set(slot, unit.isMap() ? pid.integer64() : -1);
    numbers.set(slot, unit.isMap() ? unit["no"].integer64() : -1);
}

// Rebuilds the squad from the server's answer, not from what was sent; ids without a known unit
// become -1.
void fileSquadSave(Record team, const Record& reply, const Record& partners) {
    const Record ids = reply["team_info"]["team_pid"];
    Record pids = Record::list();
    Record numbers = Record::list();
    for (int slot = 1; slot <= partyMax; ++slot) {
        const Record unit = unitOf(partners, ids[slot]);
        pids.push(unit.isMap() ? ids[slot].integer64() : -1);
        numbers.push(unit.isMap() ? unit["no"].integer64() : -1);
    }
    team.set("team_pid", pids);
    team.set("team_no", numbers);
    // Without `team_hp` in the reply, text replaces the former map, so old HP does not linger and
    // `aliveIn` counts every unit as alive.
    team.set("team_hp", reply["team_hp"].present() ? reply["team_hp"] : Record(""));
}

SquadTotals squadTotals(const SquadEntry& entry, const Record& teams, int shown, const Record& partners) {
    SquadTotals totals;
    for (int slot = 1; slot <= partyMax; ++slot) {
        const Record unit = unitOf(partners, teams[shown]["team_pid"][slot]);
        if (unit.isMap()) {
            totals.power += unit["status"]["fp"].number();
            // Union sorties add no fuel, and event fuel is summed below over all of the entry's
            // squads.
            if (entry.kind != "event" && entry.kind != "union") totals.fuel += unit["status"]["cost"].number();
            ++totals.units;
        }
        // Stands outside the check above because another event squad may fill a slot that is empty
        // in the shown one.
        if (entry.kind == "event")
            for (int team = entry.first; team <= entry.last(); ++team)
                totals.fuel += unitOf(partners, teams[team]["team_pid"][slot])["status"]["cost"].number();
    }
    return totals;
}

bool resting(const Record& unit, double now, double recoveryTime) {
    return now - unit["union_battle_start"].number() < recoveryTime;
}

// With a start at 1000, a recovery of 3600 and now at 2000, 2600 are left, which `restText` writes
// as "0:43:20".
double restLeft(const Record& unit, double now, double recoveryTime) {
    return recoveryTime - (now - unit["union_battle_start"].number());
}

std::string restText(double seconds) {
    // Rounds up, so a unit with a fraction of a second left does not yet show zero; a time already
    // past shows 0:00:00.
    const auto whole = static_cast<long long>(std::max(0.0, std::ceil(seconds)));
    return fmt::format("{}:{:02}:{:02}", whole / 3600, whole / 60 % 60, whole % 60);
}

UnionSortie unionSortieOf(const Record& team, const Record& partners, double now, double recoveryTime,
                          double recoveryCost) {
    UnionSortie sortie;
    for (int slot = 1; slot <= partyMax; ++slot) {
        const Record pid = team["team_pid"][slot];
        if (pid.integer64() <= 0) continue;
        // A placed id counts as a unit even when its record is not found, but only a known unit
        // can be resting and add to the cost.
        ++sortie.units;
        if (const Record unit = unitOf(partners, pid); unit.isMap() && resting(unit, now, recoveryTime))
            ++sortie.resting;
    }
    sortie.cost = recoveryCost * sortie.resting;
    return sortie;
}

std::string unionSortieQuestion(const UnionSortie& sortie) {
    return fmt::format("休憩中のユニットが{}体含まれています。\nクリスタルを{}個消費して出撃しますか？", sortie.resting,
                       sortie.cost);
}

bool fuelEnough(double held, double total) {
    return held >= total;
}

// Without an HP map nobody has been hurt yet, so all count as alive; with one, the unit needs an
// entry above 0.
bool aliveIn(const Record& hpState, const Record& pid) {
    if (!hpState.isMap()) return true;
    return hpState[pid.text()]["hp"].number() > 0;
}

// Gives the first squad in order with a living unit, or the entry's first squad when there is
// none.
int eventSortieSquad(const SquadEntry& entry, const Record& teams) {
    for (int team = entry.first; team <= entry.last(); ++team)
        for (int slot = 1; slot <= partyMax; ++slot)
            if (const Record pid = teams[team]["team_pid"][slot];
                pid.integer64() > 0 && aliveIn(teams[team]["team_hp"], pid))
                return team;
    return entry.first;
}

// Without an HP map the unit is at full HP. HP above full raises `max` with it: 120 of 100 gives a
// full bar and is not healable.
HpGauge hpGaugeOf(const Record& hpState, const Record& pid, double fullHp) {
    HpGauge gauge;
    gauge.hp = hpState.isMap() ? hpState[pid.text()]["hp"].number() : fullHp;
    gauge.max = std::max(fullHp, gauge.hp);
    // A unit without full HP has nothing to fill: draw it empty rather than divide by nothing.
    gauge.fill = fullHp > 0 ? std::clamp(gauge.hp / fullHp, 0.0, 1.0) : 0;
    gauge.healable = gauge.hp < gauge.max;
    return gauge;
}

// The number is padded to three digits: base 7 reads "007/007_Teaming.wav".
std::string teamingVoice(int baseNo) {
    return fmt::format("sound/document/voice/{:03}/{:03}_Teaming.wav", baseNo, baseNo);
}

} // namespace torva::old::growth
