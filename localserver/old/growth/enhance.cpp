/*
 * Answers the scene in which a unit's remodel cells are bought and its statuses are broken past
 * their limit. What has been bought lies in the feature state `enhance`, by the unit's `pid`;
 * gains and costs are worked out from `remodelData` on each request and are not stored. Both
 * purchases check the request, charge the player, write the state and then read the statuses, so
 * that the reply holds the new value. Those statuses come from unitRow in growth_state.cpp, which
 * calls back into remodelShare and breakShare here, so the two files depend on each other.
 */
#include "localserver/old/growth/enhance.hpp"
#include "localserver/old/common/earlier_routes.hpp"

#include "localserver/old/common/earlier_account.hpp"
#include "localserver/old/common/install.hpp"
#include "localserver/old/common/squads.hpp"
#include "localserver/old/growth/growth_state.hpp"
#include "localserver/old/growth/training.hpp"
#include "protocol/old/growth.hpp"

#include <algorithm>
#include <cmath>

/// The earlier remodel and limit-break scene: the boards of a unit, buying a cell, and the limit break with its retry.
namespace torva::server::old {
namespace {

using Code = protocol::old::growth::Code;

// Cells count from 1 and the centre has the highest number: the loop over the outer cells stops
// just before it, and boardsOf stops at it.
constexpr int centre = 7;
/// The status numbers and types that a limit break knows, in the vocabulary's order.
constexpr std::array<std::pair<int, std::string_view>, 7> breakTypes{
    {{1, "fp"}, {2, "atk"}, {3, "def"}, {4, "hp"}, {5, "anti_tank"}, {6, "anti_missile"}, {7, "guidance"}}};
// remodelShare starts each of these at 0, so a unit without a bought cell still has a number for
// all six.
constexpr std::array<std::string_view, 6> remodelTypes{"atk", "def", "hp", "anti_tank", "anti_missile", "guidance"};

// Writes through the returned record reach the account's state; remodel and limitBreak rely on
// that when they set cells and plus values.
Record unitState(Player& player, std::int64_t pid) {
    return player.state("enhance").child(pid);
}

/// A cell of the boards, the same for every unit: outer cells raise one status each, the centre all six by half.
Record cellRecord(Call& call, int board, int cell) {
    // Gains and coins grow with the board number. With a gain of 5 on board 3, an outer cell adds
    // 15, and the centre adds round(5 * 3 / 2) = 8. The player's progress has no part in this, so
    // remodelShare gets the same gain for a bought cell that boardsOf shows for it.
    const Record rules = call.data(remodelData);
    Record record = Record::map();
    Record cost = Record::list();
    if (cell == centre) {
        for (const Record& each : rules["cells"].values())
            record.set(each["type"].text(), std::round(each["gain"].number() * board / 2));
        cost.push(Record::list({10001, rules["centre_coin"].integer64() * board}));
        // The centre has no material of its own: it takes that of cell 1, twice as much as an
        // outer cell of the same board needs.
        cost.push(Record::list({rules["cells"][1]["material"], board * 2}));
    } else {
        const Record each = rules["cells"][cell];
        record.set(each["type"].text(), each["gain"].number() * board);
        cost.push(Record::list({10001, rules["cell_coin"].integer64() * board}));
        cost.push(Record::list({each["material"], board}));
    }
    record.set("cost", cost);
    return record;
}

// A cell that was never bought has no entry, which reads as not bought.
bool bought(Player& player, std::int64_t pid, int board, int cell) {
    return unitState(player, pid)["boards"][board][cell].is(1);
}

// Boards and cells are keyed by their numbers as text, and remodel looks its cell up by the same
// text. `skill_open` appears on one cell at most: the centre of the board that the rules name, and
// only if the role's `skill3_no` is above 0.
Record boardsOf(Call& call, Player& player, std::int64_t pid, int role) {
    const Record rules = call.data(remodelData);
    Record boards = Record::map();
    for (int board = 1; board <= rules["boards"].integer(); ++board) {
        Record cells = Record::map();
        for (int cell = 1; cell <= centre; ++cell) {
            Record record = cellRecord(call, board, cell);
            record.set("set", bought(player, pid, board, cell) ? 1 : 0);
            if (cell == centre && board == rules["skill_board"].integer())
                if (const Record skill = call.master("roles", role)["skill3_no"]; skill.integer() > 0)
                    record.set("skill_open", Record::list({skill}));
            cells.set(std::to_string(cell), record);
        }
        boards.set(std::to_string(board), cells);
    }
    return boards;
}

// `type` is written only on a match, so a caller must test the result before it uses the name.
std::optional<int> breakKeyType(int key, std::string_view* type) {
    for (const auto& [no, name] : breakTypes)
        if (no == key) {
            *type = name;
            return no;
        }
    return std::nullopt;
}

// The cap is 30 percent of base and remodel together, rounded down: 1000 and 45 give 313. The
// break and equipment parts are left out, so a break cannot raise its own cap.
double highestPlus(Call& call, Player& player, std::int64_t pid, std::string_view type) {
    const Record detail = enhancedStatus(call, player, pid)["statusDetail"];
    return std::floor((detail["baseStatus"][type].number() + detail["remodelStatus"][type].number()) * 0.3);
}

/// "10001:500,40004:3" into its goods; empty when a piece is garbled.
std::vector<Goods> paymentOf(const std::vector<std::string>& pieces) {
    // No pieces at all and a single bad piece both end in an empty list, so limitBreak refuses
    // both with one test.
    std::vector<Goods> goods;
    for (const std::string& piece : pieces) {
        const std::size_t colon = piece.find(':');
        if (colon == std::string::npos) return {};
        const int no = Record(piece.substr(0, colon)).integer();
        // The fallback of -1 makes a count that is no number fail the next test; a count of 0
        // passes here.
        const std::int64_t count = Record(piece.substr(colon + 1)).integer64(-1);
        if (no <= 0 || count < 0) return {};
        goods.push_back({no, count});
    }
    return goods;
}

// Called after the charge, so the reply shows what is left of the goods that were paid with.
Record stacksOf(Player& player, const std::vector<Goods>& goods) {
    Record stacks = Record::list();
    for (const Goods& each : goods)
        stacks.push(player.stack(each.no));
    return stacks;
}

Answer loadEnhance(Call& call) {
    Player& player = call.player();
    const Record unit = partners(player)[call.integer("pid")];
    if (!unit.isMap()) return Refusal::badRequest();
    const std::int64_t pid = unit["pid"].integer64();
    const Record rules = call.data(remodelData);
    // enhancedStatus builds a fresh map, so adding `strengthen_list` changes the reply and not the
    // stored unit.
    Record chara = enhancedStatus(call, player, pid);
    chara.set("strengthen_list", strengthenList(player, pid));
    return {{"remodelingMaster", boardsOf(call, player, pid, static_cast<int>(shownUnitNo(player, unit)))},
            {"cost_num", rules["limit_break"]["cost_num"]},
            {"retry_dia", rules["limit_break"]["retry_dia"]},
            {"coin", rules["limit_break"]["coin"]},
            {"rank_max", rules["rank_max"]},
            {"chara_data", chara}};
}

// Everything that can refuse comes before the first write to the boards, with the charge last.
// Above board 1 the previous board's centre must be bought, and a centre is sold only after its
// six outer cells; boards 6, 7 and 9 are let through without that test.
Answer remodel(Call& call) {
    Player& player = call.player();
    const Record unit = partners(player)[call.integer("pid")];
    const int board = call.integer("boardNo");
    const int cell = call.integer("cellNo");
    const Record rules = call.data(remodelData);
    if (!unit.isMap() || board < 1 || board > rules["boards"].integer() || cell < 1 || cell > centre)
        return Refusal::badRequest();
    const std::int64_t pid = unit["pid"].integer64();
    // Without this test a repeated request would be charged again for a cell that adds nothing
    // more.
    if (bought(player, pid, board, cell)) return Refusal{"改造済みです"};
    // A board opens once the one before it is complete; its centre once its six cells are bought.
    if (board > 1 && !bought(player, pid, board - 1, centre) && board != 6 && board != 7 && board != 9)
        return Refusal{"前のボードを完成させてください"};
    // The outer cells of an open board can be bought in any order; the centre alone looks at the
    // others.
    if (cell == centre)
        for (int outer = 1; outer < centre; ++outer)
            if (!bought(player, pid, board, outer)) return Refusal{"周りの改造を先に済ませてください"};
    // Taken from boardsOf and not from cellRecord, because `skill_open` is added only there.
    const Record record = boardsOf(
        call, player, pid, static_cast<int>(shownUnitNo(player, unit)))[std::to_string(board)][std::to_string(cell)];
    const std::vector<Goods> price = goodsFrom(record["cost"]);
    if (auto refusal = player.charge(price)) return *refusal;
    unitState(player, pid).child("boards").child(board).set(cell, 1);
    Record skill = Record::map();
    // A skill that the board opens joins the unit's skills, where the skill training finds it.
    if (record["skill_open"].isList()) {
        // Lists are read from 1 on: `skill_open` holds a single entry, and [1] is that one.
        skill.set("resid", record["skill_open"][1]);
        Record skills = trainedSkills(player, growthUnit(player, pid));
        // A skill that the unit has already must not enter its list twice.
        const bool known = std::ranges::any_of(
            skills.values(), [&](const Record& entry) { return entry["resid"].is(record["skill_open"][1].number()); });
        if (!known) skills.push(Record::map({{"resid", record["skill_open"][1]}}));
    }
    Record chara = enhancedStatus(call, player, pid);
    // The clone gives the reply a list of its own, apart from the one kept with the unit.
    chara.set("skill_list", trainedSkills(player, growthUnit(player, pid)).clone());
    return {{"cellData", Record::map({{"board_no", board}, {"cell_no", cell}})},
            {"new_items", stacksOf(player, price)},
            {"chara_data", chara},
            {"skill", skill}};
}

// A first attempt pays coins and the status's material and adds 1 plus a random draw; a retry pays
// the retry price and adds exactly 1 to the value already reached. Neither takes anything back: a
// break that succeeds raises the plus value, at most to highestPlus.
Answer limitBreak(Call& call) {
    Player& player = call.player();
    const Record unit = partners(player)[call.integer("pid")];
    std::string_view type;
    const std::optional<int> key = breakKeyType(call.integer("key"), &type);
    const Record rules = call.data(remodelData)["limit_break"];
    // Materials are keyed by the status number as text; a status that has none in the rules cannot
    // be broken.
    const Record material = call.data(remodelData)["materials"][std::to_string(call.integer("key"))];
    if (!unit.isMap() || !key || material.absent()) return Refusal::badRequest();
    const std::int64_t pid = unit["pid"].integer64();
    Record state = unitState(player, pid);
    const bool retry = call.flag("retry");
    const std::vector<Goods> paid = paymentOf(call.texts("breakItem"));
    if (paid.empty()) return Refusal::badRequest();
    const double now = state["plus"][*key].number();
    // The maximum is the server's own, whatever the request names.
    const double highest = highestPlus(call, player, pid, type);
    // Tested before the charge, so a status at its cap costs nothing. It also keeps the later cut
    // to the cap from lowering a value that already lies above it.
    if (now >= highest) return Refusal{"+値は最大です"};
    double para = 0;
    if (retry) {
        // A retry is tied to the status broken last. It leaves `lastBreak` in place, so more
        // retries of that status can follow until the cap.
        if (!state["lastBreak"].is(*key)) return Refusal{"やり直せる突破がありません"};
        std::int64_t crystals = 0;
        for (const Goods& each : paid) {
            if (each.no != item::gem && each.no != item::coin) return Refusal::badRequest();
            crystals += each.count;
        }
        if (crystals != rules["retry_dia"].integer64()) return Refusal::badRequest();
        para = now + 1;
    } else {
        // The request has to repeat the server's price exactly, coins first and then the material,
        // since the pieces are compared by position.
        const std::vector<Goods> price{{item::coin, rules["coin"].integer64()},
                                       {material.integer(), rules["cost_num"].integer64()}};
        if (paid.size() != price.size() || paid[0].no != price[0].no || paid[0].count != price[0].count ||
            paid[1].no != price[1].no || paid[1].count != price[1].count)
            return Refusal::badRequest();
        para = now + 1 + call.random().between(0, 2);
    }
    // With 10 now, a draw of 1 and a cap of 11, the 12 is cut to 11; the full price is still paid.
    para = std::min(para, highest);
    if (auto refusal = player.charge(paid)) return *refusal;
    state.child("plus").set(*key, para);
    state.set("lastBreak", *key);
    const Record chara = enhancedStatus(call, player, pid);
    return {{"key", *key},
            {"para", para},
            {"new_items", stacksOf(player, paid)},
            {"chara_status", chara["status"]},
            {"chara_statusDetail", chara["statusDetail"]}};
}

} // namespace

// Sums the bought cells anew, so no stored total can disagree with them. An outer cell with a gain
// of 4, bought on boards 1 and 2, gives 4 + 8 = 12. It must not use enhancedStatus, whose unitRow
// calls this method.
Record remodelShare(Call& call, Player& player, std::int64_t pid) {
    Record share = Record::map();
    for (const std::string_view type : remodelTypes)
        share.set(type, 0);
    // The keys are text and become numbers for cellRecord, whose `cost` entry is no status and is
    // skipped.
    for (const auto& [board, cells] : unitState(player, pid)["boards"].entries())
        for (const auto& [cell, done] : cells.entries())
            if (done.is(1))
                for (const auto& [type, gain] :
                     cellRecord(call, Record(board).integer(), Record(cell).integer()).entries())
                    if (type != "cost") share.set(type, share[type].number() + gain.number());
    return share;
}

// Has an entry for each type in breakTypes, 0 where nothing was broken. unitRow adds the one for
// `fp` after it has worked out the combat power.
Record breakShare(Call&, Player& player, std::int64_t pid) {
    Record share = Record::map();
    for (const auto& [no, type] : breakTypes)
        share.set(type, unitState(player, pid)["plus"][no].number());
    return share;
}

// The same values as in breakShare, but keyed by status number, as `plus` keeps them.
Record strengthenList(Player& player, std::int64_t pid) {
    Record list = Record::map();
    for (const auto& [no, type] : breakTypes)
        list.set(no, Record::map({{"exp", unitState(player, pid)["plus"][no].number()}}));
    return list;
}

// The unit must exist: growthUnit gives an absent record for an unknown `pid`, and the requests
// here refuse such a unit first. The call can also write, since growthUnit fills in fields that a
// stored unit lacks.
Record enhancedStatus(Call&, Player& player, std::int64_t pid) {
    const Record row = unitRow(player, growthUnit(player, pid));
    return Record::map({{"status", row["status"]}, {"statusDetail", row["statusDetail"]}});
}

void installEnhance(Registry& registry) {
    handleEarlier(registry, {
                                {Code::EnhanceLoad, loadEnhance},
                                {Code::Remodel, remodel},
                                {Code::LimitBreak, limitBreak},
                            });
    // The veteran holds the materials of a few remodels and limit breaks.
    registry.onEarlierVeteran([](Player& player) {
        // Tops up to the listed amount: with 50 listed and 30 held, 20 are granted; with 50 or
        // more held, none.
        for (const auto& [no, count] : player.call().data(remodelData)["veteran"].entries())
            if (const std::int64_t missing = count.integer64() - player.count(Record(no).integer()); missing > 0)
                player.grant(Record(no).integer(), missing);
    });
    registry.onUserRecord([](Player& player, Record& reply) {
        if (!player.earlier()) return;
        // The loop's copy of a unit still refers to the one in the reply, so the new field shows
        // there.
        for (Record unit : reply["partners"].values())
            unit.set("strengthen_list", strengthenList(player, unit["pid"].integer64()));
    });
}

} // namespace torva::server::old
