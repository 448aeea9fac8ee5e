/*
 * Shows and edits a player's teams. Requests name a team by type and number; `findTeam` checks
 * both and loads the slots into an `AddressedTeam`, where edits stay until `save` stores them. The
 * display handlers pass it to `describe` for member records and totals, and `showTeam` adds type
 * names and duty marks to the result. `showTeam` also remembers the type it showed, which
 * `setSkillAuto` reads back, so that request depends on what was shown before it.
 */
#include "localserver/team/formation.hpp"

#include "localserver/handler.hpp"
#include "localserver/player/duties.hpp"
#include "protocol/team.hpp"

namespace torva::server {
namespace {

using Code = protocol::team::Code;

struct TeamName {
    const char* japanese;
    const char* chinese;
};
/// By team type, in the languages of the player.
constexpr TeamName teamNames[] = {{"クエスト", "關卡"},           {"探索", "探索"},
                                  {"ギルドレイド", "公會討伐"},   {"GvGレイド", "GvG討伐"},
                                  {"アリーナ攻撃", "競技場進攻"}, {"上級アリーナ攻撃", "高級競技場進攻"},
                                  {"ワールドレイド", "世界討伐"}, {"派遣", "派遣"},
                                  {"アリーナ防衛", "競技場防守"}, {"上級アリーナ防衛", "高級競技場防守"}};
/// In percent, for each hundred of the team's fairy language.
constexpr int fairyBonus = 5;

struct AddressedTeam {
    TeamType type;
    int number;
    Team slots;
};

/// The team that a request names, which is of the type `implied` when the request gives none.
std::optional<AddressedTeam> findTeam(Player& player, int implied = static_cast<int>(TeamType::Quest)) {
    const auto type = teamTypeOf(player.call().integer("teamType", implied));
    const int number = player.call().integer("teamNo");
    // The type is tested first because the number of teams depends on it. Numbers run from 1 to
    // that count, both included.
    if (!type || number < 1 || number > teamCount(*type)) return std::nullopt;
    return AddressedTeam{*type, number, loadTeam(player, *type, number)};
}

Answer save(Player& player, const AddressedTeam& team) {
    if (auto refusal = saveTeam(player, team.type, team.number, team.slots)) return *refusal;
    return {{"result", true}};
}

Record teamInfo(Player& player, const AddressedTeam& team) {
    Record info = Record::map({{"team_no", team.number},
                               {"gender", player.document()["chara_gender"]},
                               {"position", Record::list()},
                               {"skill_auto", Record::list()}});
    // Both lists follow the order of the slots, so the same index in each describes the same slot.
    for (const TeamSlot& slot : team.slots) {
        info["position"].push(static_cast<int>(slot.row));
        info["skill_auto"].push(slot.skillAuto ? 1 : 0);
    }
    return info;
}

Record describe(Player& player, const AddressedTeam& team) {
    const Record members = teamRecords(player, team.slots);
    const auto total = [&](std::string_view field) {
        double sum = 0;
        for (const Record& member : members.values())
            sum += member[field].number();
        return sum;
    };
    return Record::map({{"team_no", team.number},
                        {"team_num", teamCount(team.type)},
                        {"team", members},
                        {"team_info", teamInfo(player, team)},
                        {"total_fp", total("fp")},
                        {"total_fairy", total("fairy_lang")},
                        {"fairy_bonus", fairyBonus}});
}

void addTeamTypes(const Call& call, Record& reply) {
    // Any language other than "tw" gets the Japanese names.
    const bool chinese = call.text("language") == "tw";
    // The position in `teamNames` is the type's number, counted from 1, so 探索 in the second row is
    // type 2. Moving or inserting a row would rename the types after it.
    for (int type = 1; const TeamName& names : teamNames) {
        const char* name = chinese ? names.chinese : names.japanese;
        reply.child("team_name").set(type, name);
        reply.child("team_list").set(type, Record::map({{"no", type}, {"name", name}}));
        ++type;
    }
}

void addDuties(Player& player, TeamType type, Record& reply) {
    // Goes through all stored characters, not just the team, and marks the unavailable ones. Since
    // `child` is called only for a match, neither list is added here when no character qualifies.
    for (const Record& chara : storedCharas(player)) {
        const int no = chara["no"].integer();
        if (type == TeamType::Dispatch && isDispatched(player, no)) reply.child("hide_list").set(no, true);
        if (type == TeamType::GvgRaid && gvgBattlesLeft(player, no) <= 0) reply.child("rest_chara").set(no, true);
    }
    if (type != TeamType::GvgRaid) return;
    reply.set("reset_cost", wakingPrice);
    // For a GvG raid the team's own members are marked too. This needs the "team" entry that
    // `describe` has put into the reply.
    for (Record member : reply["team"].values()) {
        // Empty records have no character number to look up.
        if (member.empty()) continue;
        const int left = gvgBattlesLeft(player, member["no"].integer());
        member.set("gvg_battle_count", left);
        member.set("rest", left <= 0);
    }
}

Answer showTeam(Call& call) {
    Player& player = call.player();
    const auto team = findTeam(player);
    if (!team) return Refusal::badRequest();
    // Kept for `setSkillAuto`, and set only after the request has proved to name a valid team.
    player.state("formation").set("shown_type", static_cast<int>(team->type));
    Record reply = describe(player, *team);
    addTeamTypes(call, reply);
    addDuties(player, team->type, reply);
    return reply;
}

Answer showProfile(Call& call) {
    Player* other = call.findPlayer(call.integer("anotherUid"));
    if (!other) return Refusal::noAccount();
    // The request's team type and number are applied to the other player here. Unlike `showTeam`,
    // this leaves the remembered type alone, so looking at a profile doesn't redirect a later
    // `setSkillAuto`.
    const auto team = findTeam(*other);
    if (!team) return Refusal::badRequest();
    Record reply = describe(*other, *team);
    reply.set("user_data", playerCard(*other));
    for (const auto& hook : call.hooks().profile)
        hook(*other, reply);
    return reply;
}

Answer setSlot(Call& call) {
    Player& player = call.player();
    auto team = findTeam(player);
    const int slot = call.integer("teamIndex");
    // `teamIndex` counts from 1 and the slots from 0, so index 1 changes `slots[0]`. Testing
    // `team` first keeps the size check from reading a team that wasn't found.
    if (!team || slot < 1 || slot > std::ssize(team->slots)) return Refusal::badRequest();
    // Negative numbers are stored as 0.
    const int charaNo = std::max(call.integer("charaNo"), 0);
    // Applies to dispatch teams alone; a character away on dispatch can still be placed in teams
    // of other types.
    if (team->type == TeamType::Dispatch && isDispatched(player, charaNo)) return Refusal{"派遣中のキャラです"};
    team->slots[slot - 1].charaNo = charaNo;
    return save(player, *team);
}

/// Gives each slot its value of a list; slots beyond the list's end stay as they are.
Answer setEachSlot(Call& call, std::optional<AddressedTeam> team, std::string_view key, void (*set)(TeamSlot&, int)) {
    const std::vector<int> values = call.integers(key, "/");
    // A list longer than the team is refused before any slot changes. For a team of five, "2/1/1"
    // sets the first three slots and leaves the last two.
    if (!team || values.size() > team->slots.size()) return Refusal::badRequest();
    for (std::size_t index = 0; index < values.size(); ++index)
        set(team->slots[index], values[index]);
    return save(call.player(), *team);
}

Answer setPositions(Call& call) {
    return setEachSlot(call, findTeam(call.player()), "position", [](TeamSlot& slot, int row) {
        // Every number but that of `Back` becomes `Front`, so a request can't store a row that
        // doesn't exist.
        slot.row = row == static_cast<int>(Row::Back) ? Row::Back : Row::Front;
    });
}

/// The request names no type: it means the one that the player looked at last.
Answer setSkillAuto(Call& call) {
    // Falls back to type 1 when no team has been shown yet. The remembered type is just a default,
    // and `findTeam` would still prefer a `teamType` in the request.
    const int shownType = call.player().state("formation")["shown_type"].integer(1);
    return setEachSlot(call, findTeam(call.player(), shownType), "skillAuto",
                       [](TeamSlot& slot, int flag) { slot.skillAuto = flag > 0; });
}

Answer wakeMembers(Call& call) {
    // Stops at the first refusal, so the characters after it in the list are not tried.
    for (const int no : call.integers("charaList"))
        if (auto refusal = wakeChara(call.player(), no)) return *refusal;
    return {};
}

} // namespace

void installFormation(Registry& registry) {
    registry.handle(Code::LoadTeam, showTeam);
    // Shares its code with `showTeam`; a request that carries `anotherUid` asks for another
    // player's team.
    registry.handle(Code::LoadTeam, showProfile, {.key = "anotherUid"});
    registry.handle(Code::SetSlot, setSlot);
    registry.handle(Code::SetPositions, setPositions);
    registry.handle(Code::SetSkillAuto, setSkillAuto);
    registry.handle(Code::WakeMembers, wakeMembers);
}

} // namespace torva::server
