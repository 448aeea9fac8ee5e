/*
 * Answers the unit scene from the records of the account's units. `growthUnit` completes a unit's
 * record and `unitRow` turns it into the shape that is sent, and the user record reuses the unit
 * list's rows. Handlers that change a unit check the request before they write and then build the
 * reply from the changed record. Affection is a running total of points, one for each candy,
 * measured against the limits in `affection_lvs`.
 */
#include "localserver/old/common/earlier_account.hpp"
#include "localserver/old/common/earlier_routes.hpp"
#include "localserver/old/common/install.hpp"
#include "localserver/old/growth/growth_state.hpp"
#include "protocol/old/growth.hpp"

#include <cmath>

/// The earlier unit scene: the unit list, the secretary, avatars, affection candy and episodes.
namespace torva::server::old {
namespace {

using Code = protocol::old::growth::Code;

constexpr int candyNo = 10013;

Record masterOf(Call& call, std::string_view table, std::int64_t no) {
    return call.master(table, no);
}

// A role without a `base` counts as its own base: number 120 with base 0 gives 120.
int baseOf(Call& call, std::int64_t no) {
    const int base = masterOf(call, "roles", no)["base"].integer();
    return base > 0 ? base : static_cast<int>(no);
}

/// Every unit of the account as the unit list gives it, in the order of their ids.
Record unitRows(Player& player) {
    Record rows = Record::list();
    for (const Record& unit : old::partners(player).valuesByKey())
        rows.push(unitRow(player, growthUnit(player, unit["pid"].integer64())));
    return rows;
}

Answer unitList(Call& call) {
    Player& player = call.player();
    const Record rows = unitRows(player);
    const Record texts = call.data(growthData)["texts"];
    return {{"chara_data", rows},
            {"candy_no", candyNo},
            {"voice_open_lv", texts["voice_open_lv"]},
            {"scenario_text", texts["scenario_text"]},
            {"avatar_scenario", texts["avatar_scenario"]},
            {"affection_scenario", texts["affection_scenario"]},
            {"show_affection", true}};
}

Answer setSecretary(Call& call) {
    Player& player = call.player();
    const Record unit = growthUnit(player, call.integer("pid"));
    if (!unit.isMap()) return Refusal::badRequest();
    // The form that the unit shows: its own number or that of its avatar.
    const int shown = call.integer("favorite_pid");
    const Record avatar = old::avatars(player)[unit["avatar_pid"].integer64()];
    // `favorite_pid` carries a role number and not a unit's id, as it is compared with `no`. An
    // avatar's number is accepted only while the unit wears that avatar.
    if (shown != unit["no"].integer() && !(avatar.isMap() && avatar["no"].is(shown))) return Refusal::badRequest();
    player.document().child("old").set("favorite_pid", shown);
    return {{"partnerData",
             Record::map({{"pid", unit["pid"]}, {"no", shown}, {"name", masterOf(call, "roles", shown)["name"]}})}};
}

Answer dress(Call& call) {
    Player& player = call.player();
    Record unit = growthUnit(player, call.integer("pid"));
    if (!unit.isMap()) return Refusal::badRequest();
    // Above 0 puts that avatar on; 0 or less takes the present one off, which the reply marks with
    // -1 for `avatar_data`.
    const std::int64_t chosen = call.integer("avatar_pid");
    Record avatarData = Record(-1);
    if (chosen > 0) {
        const Record avatar = old::avatars(player)[chosen];
        if (!avatar.isMap()) return Refusal{"アバターを所持していません"};
        // The avatar's base must be the unit's own number: an avatar numbered 305 with base 120
        // fits unit 120.
        if (baseOf(call, avatar["no"].integer64()) != unit["no"].integer())
            return Refusal{"このユニットには装備できません"};
        // One avatar serves one unit at a time. The unit itself is left out of the search, so
        // choosing the avatar it already wears passes.
        for (const Record& other : old::partners(player).values())
            if (other["avatar_pid"].integer64() == chosen && other["pid"] != unit["pid"])
                return Refusal{"他のユニットが装備しています"};
        avatarData = avatar.clone();
    } else if (unit["avatar_pid"].number() <= 0) {
        return Refusal{"アバターを装備していません"};
    }
    unit.set("avatar_pid", std::max<std::int64_t>(chosen, 0));
    return {{"chara_data", unitRow(player, unit)}, {"avatar_data", avatarData}};
}

/// The level reached with these points, and whether it is the top one.
struct AffectionLevel {
    int level = 1;
    bool top = false;
};

// A row's `exp` is the total at which its level ends, so points are not used up on the way. With
// 10 for level 1 and 30 for level 2, 15 points stop at level 2 and 30 points go on to level 3. A
// missing row or one without `exp` marks the top.
AffectionLevel levelFor(Call& call, int level, double points) {
    for (;;) {
        const Record row = masterOf(call, "affection_lvs", level);
        if (!row.isMap() || row["exp"].number() <= 0) return {level, true};
        if (points < row["exp"].number()) return {level, false};
        ++level;
    }
}

Answer feedCandy(Call& call) {
    Player& player = call.player();
    Record unit = growthUnit(player, call.integer("pid"));
    const int count = call.integer("num");
    if (!unit.isMap() || count < 1) return Refusal::badRequest();
    const int level = unit["affection_level"].integer(1);
    const Record row = masterOf(call, "affection_lvs", level);
    const double points = unit["affection"].number();
    if (!row.isMap() || row["exp"].number() <= 0) return Refusal{"親愛度は最大です"};
    // A feeding may reach the next limit but not pass it: with a limit of 10 and 4 points, 6
    // candies are taken and 7 refused.
    if (count > row["exp"].number() - points) return Refusal{"上昇値が次のレベルを超えています"};
    if (auto refusal = player.charge(candyNo, count)) return *refusal;
    const double after = points + count;
    const AffectionLevel reached = levelFor(call, level, after);
    unit.set("affection", after);
    unit.set("affection_level", reached.level);
    Record granted = Record::list();
    granted.push(itemStack(player, candyNo));
    // Rewards belong to the level reached, so the starting level's own is left out and each level
    // gained pays once.
    for (int gained = level + 1; gained <= reached.level; ++gained) {
        const Record reward = masterOf(call, "affection_lvs", gained)["reward"];
        const Record pairs = reward[1].isList() ? reward : Record::list({reward});
        for (const Goods& goods : goodsFrom(pairs))
            for (const Record& stack : player.grant(goods.no, goods.count).values())
                granted.push(stack);
    }
    const Record next = masterOf(call, "affection_lvs", reached.level);
    // The limit of the level below is where this level begins. With limits 10 and 30, a total of
    // 15 gives (15 - 10) / 20 = 0.25. The top level, or a span that is not positive, shows 1,
    // which also avoids a division by zero.
    const double previous = masterOf(call, "affection_lvs", reached.level - 1)["exp"].number();
    const double span = next["exp"].number() - previous;
    const double percent = reached.top || span <= 0 ? 1 : (after - previous) / span;
    const int gainedLevels = reached.level - level;
    // True just for the step across the voice level: if that is 5, going from 4 to 5 opens it and
    // from 5 to 6 does not.
    const bool opensVoice = reached.level >= call.data(growthData)["texts"]["voice_open_lv"].integer() &&
                            level < call.data(growthData)["texts"]["voice_open_lv"].integer();
    Record answer = Record::map({{"percent", percent},
                                 {"new_level", reached.level},
                                 {"affection", after},
                                 {"lv_up_num", gainedLevels},
                                 {"max_lv", reached.top},
                                 {"use_num", reached.top ? 0 : next["exp"].number() - after},
                                 {"new_items", granted}});
    if (gainedLevels > 0) {
        answer.set("lvUp_text", "親愛Lvアップ!");
        answer.set("reward_text", "※報酬は直接付与されます");
        answer.set("open_text", opensVoice ? "親愛ボイスが開放されました" : "");
        answer.set("batch_flag", true);
        answer.set("voiceBatch", opensVoice);
        answer.set("scenarioBatch", reached.level == 2 || opensVoice);
    }
    return answer;
}

Answer episodes(Call& call) {
    Player& player = call.player();
    const int base = call.integer("no");
    int level = 0;
    // The loop runs to its end, so with several units of this base the last one decides. A level
    // of 0 afterwards means that none was found, since a unit without a level counts as 1.
    for (const Record& unit : old::partners(player).values())
        if (baseOf(call, unit["no"].integer64()) == base)
            level = growthUnit(player, unit["pid"].integer64())["affection_level"].integer(1);
    if (level == 0) return Refusal::badRequest();
    const Record kinds = call.data(growthData)["episodes"];
    Record affection = Record::list();
    for (const Record& episode : kinds["affection"].values())
        if (level >= episode["level"].integer()) affection.push(Record::map({{"task_id", episode["task_id"]}}));
    Record dialogs = Record::list();
    for (const Record& episode : kinds["avatar"].values())
        dialogs.push(Record::map({{"task_id", episode["task_id"]}}));
    return {{"affection_dialogs", affection}, {"dialogs", dialogs}};
}

} // namespace

void installGrowthUnits(Registry& registry) {
    handleEarlier(registry, {
                                {Code::UnitList, unitList},
                                {Code::Secretary, setSecretary},
                                {Code::Dress, dress},
                                {Code::Candy, feedCandy},
                                {Code::Episodes, episodes},
                            });
    registry.onNewEarlierAccount(giveStarterGrowth);
    registry.onEarlierVeteran(giveVeteranGrowth);
    // The user record's units are the unit list's, so that every earlier scene reads one shape of them.
    registry.onUserRecord([](Player& player, Record& reply) {
        // For other players the partners already in the reply stay as they are.
        if (player.earlier()) reply.set("partners", unitRows(player));
    });
}

} // namespace torva::server::old
