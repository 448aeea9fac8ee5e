#include "localserver/player/teams.hpp"

#include "localserver/frame/call.hpp"
#include "localserver/player/unit_records.hpp"
#include "localserver/player/units.hpp"

#include <algorithm>

namespace torva::server {
namespace {

/// By team type.
constexpr int teamCounts[] = {5, 1, 3, 3, 3, 3, 3, 3, 1, 1};

Record memberRecord(Player& player, const TeamSlot& slot, Record position) {
    Record member = charaRecord(player, slot.charaNo);
    if (member.absent()) return {};
    member.set("position", std::move(position));
    member.set("skill_auto", slot.skillAuto ? 1 : 0);
    return member;
}

} // namespace

std::optional<TeamType> teamTypeOf(int number) {
    if (number < 1 || number > std::ssize(teamCounts)) return std::nullopt;
    return static_cast<TeamType>(number);
}

int teamCount(TeamType type) {
    const int number = static_cast<int>(type);
    return teamTypeOf(number) ? teamCounts[number - 1] : 0;
}

Team loadTeam(Player& player, TeamType type, int teamNo) {
    const Record stored = player.document()["teams"][static_cast<int>(type)][teamNo];
    Team team;
    int place = 0;
    for (TeamSlot& slot : team) {
        const Record entry = stored[++place];
        slot = {.charaNo = entry["no"].integer(),
                .row = entry["position"].is(static_cast<int>(Row::Back)) ? Row::Back : Row::Front,
                .skillAuto = !entry["skill_auto"].is(0)};
    }
    return team;
}

Refused saveTeam(Player& player, TeamType type, int teamNo, const Team& team) {
    if (teamNo < 1 || teamNo > teamCount(type)) return Refusal::badRequest();
    const std::vector<int> members = membersOf(team);
    for (const int no : members) {
        if (storedChara(player, no).absent()) return Refusal::badRequest();
        if (std::count(members.begin(), members.end(), no) > 1) return Refusal{"同じキャラは編成できません"};
    }
    Record stored = Record::list();
    for (const auto& [no, row, skillAuto] : team)
        stored.push(Record::map({{"no", no}, {"position", static_cast<int>(row)}, {"skill_auto", skillAuto ? 1 : 0}}));
    player.document().child("teams").child(static_cast<int>(type)).set(teamNo, stored);
    return std::nullopt;
}

std::vector<int> membersOf(const Team& team) {
    std::vector<int> members;
    for (const TeamSlot& slot : team)
        if (slot.charaNo > 0) members.push_back(slot.charaNo);
    return members;
}

Record teamRecords(Player& player, const Team& team) {
    Record slots = Record::list();
    for (const TeamSlot& slot : team)
        slots.push(memberRecord(player, slot, static_cast<int>(slot.row)).orElse(Record::map()));
    return slots;
}

Record battleTeam(Player& player, const Team& team) {
    Record units = Record::map();
    int place = 0;
    for (const TeamSlot& slot : team)
        units.set(++place, memberRecord(player, slot, slot.row == Row::Front ? "front" : "back"));
    return units;
}

int teamPower(Player& player, const Team& team) {
    int power = 0;
    for (const int no : membersOf(team))
        power += charaRecord(player, no)["fp"].integer();
    return power;
}

Record playerCard(Player& player) {
    const Record& document = player.document();
    return Record::map({{"uid", player.uid()},
                        {"name", player.name()},
                        {"lv", player.level()},
                        {"icon", document["icon"]},
                        {"icon_type", document["icon_type"]},
                        {"last_login", std::max<Timestamp>(player.call().now() - document["last_seen"].integer64(), 0)},
                        {"total_fp", teamPower(player, loadTeam(player, TeamType::Quest))}});
}

} // namespace torva::server
