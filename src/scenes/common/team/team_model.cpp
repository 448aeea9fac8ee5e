/*
 * Answers questions about a team from the server's reply and edits that reply in place. Slots
 * count from 1, and most methods walk them and pass over the empty ones. Rest matters only for
 * teams of type `GvgRaid`. Rows and auto-skill flags can be changed here and read back as plain
 * lists.
 */
#include "scenes/common/team/team_model.hpp"

#include "base/numbers.hpp"

#include <algorithm>
#include <cmath>

namespace torva {
namespace {

/// No screen has room for more tabs, whatever a reply claims.
constexpr int mostTeams = 10;
constexpr double usualFairyBonus = 5;

// Flags may be booleans or numbers, and a number is on when it is above zero.
bool isOn(const Record& flag) {
    return flag.isBool() ? flag.isSet() : flag.number() > 0;
}

} // namespace

int TeamModel::teamCount() const {
    // A missing count gives 1, as does 0, and 14 is cut to 10.
    return std::clamp(reply_["team_num"].integer(1), 1, mostTeams);
}

int TeamModel::firstFilledSlot() const {
    for (int slot = 1; slot <= slotCount(); ++slot)
        if (isFilled(slot)) return slot;
    // Slots start at 1, so 0 is free to mean an empty team.
    return 0;
}

std::vector<int> TeamModel::memberNumbers() const {
    std::vector<int> numbers;
    for (int slot = 1; slot <= slotCount(); ++slot)
        if (isFilled(slot)) numbers.push_back(member(slot)["no"].integer());
    return numbers;
}

std::vector<Record> TeamModel::outsiders(const Record& charas) const {
    const std::vector<int> members = memberNumbers();
    std::vector<Record> others = charas.values();
    std::erase_if(others, [&](const Record& chara) { return std::ranges::count(members, chara["no"].integer()) > 0; });
    return others;
}

bool TeamModel::isResting(int slot) const {
    return address_.type == TeamType::GvgRaid && isOn(member(slot)["rest"]);
}

std::vector<int> TeamModel::restingMembers() const {
    std::vector<int> numbers;
    for (int slot = 1; slot <= slotCount(); ++slot)
        if (isResting(slot)) numbers.push_back(member(slot)["no"].integer());
    return numbers;
}

int TeamModel::wakingCost() const {
    // The product is rounded down: three resting members at 12.5 each cost 37. After `wakeMembers`
    // nobody rests and the result is 0, so the price has to be read first.
    return floorToInt(reply_["reset_cost"].number() * static_cast<double>(restingMembers().size()));
}

void TeamModel::wakeMembers() {
    for (int slot = 1; slot <= slotCount(); ++slot) {
        if (!isResting(slot)) continue;
        Record woken = member(slot);
        woken.set("rest", false);
        // Raises a count of 0 to 1 and leaves a higher one alone.
        woken.set("gvg_battle_count", std::max(woken["gvg_battle_count"].integer(), 1));
        restingCharas().erase(woken["no"].text());
    }
}

std::vector<int> TeamModel::positions(EmptySlots emptySlots) const {
    // Left empty for `Front`, so that each empty slot falls back to `frontRow` below. With
    // `AsStored` an empty slot repeats the row that the reply lists for it.
    const Record stored = emptySlots == EmptySlots::AsStored ? reply_["team_info"]["position"] : Record();
    std::vector<int> rows;
    for (int slot = 1; slot <= slotCount(); ++slot)
        rows.push_back((isFilled(slot) ? member(slot)["position"] : stored[slot]).integer(frontRow));
    return rows;
}

// Takes a list as `positions` returns it, with slot 1 at index 0. Rows given for empty slots are
// passed over.
void TeamModel::setPositions(const std::vector<int>& positions) {
    for (int slot = 1; slot <= std::ssize(positions); ++slot)
        if (isFilled(slot)) member(slot).set("position", positions[slot - 1]);
}

void TeamModel::switchRow(int slot) {
    if (isFilled(slot))
        member(slot).set("position", member(slot)["position"].number() <= frontRow ? backRow : frontRow);
}

bool TeamModel::usesSkillsByItself(int slot) const {
    return isOn(member(slot)["skill_auto"]);
}

void TeamModel::switchSkillAuto(int slot) {
    if (!isFilled(slot)) return;
    const int flag = usesSkillsByItself(slot) ? 0 : 1;
    member(slot).set("skill_auto", flag);
    // The flag is kept in two places: `usesSkillsByItself` reads the member's, `skillAutoFlags`
    // the team's. Both must change together.
    reply_.child("team_info").child("skill_auto").set(slot, flag);
}

std::vector<int> TeamModel::skillAutoFlags() const {
    std::vector<int> flags;
    // Taken in the order of the keys, which are slot numbers, so the list follows the slots.
    for (const Record& flag : reply_["team_info"]["skill_auto"].valuesByKey())
        flags.push_back(isOn(flag) ? 1 : 0);
    return flags;
}

double TeamModel::fairyBonus() const {
    // Only full hundreds count: a total of 1234 with the usual bonus of 5 gives 12 * 5 = 60.
    return std::floor(reply_["total_fairy"].number() / 100) * reply_["fairy_bonus"].number(usualFairyBonus);
}

} // namespace torva
