/*
 * Serves the warehouse window: five handlers, tied to their request codes at the end, read the
 * player's stacks and pieces and change them in place. The handlers that change the account make
 * their checks first, so a refused request leaves it as it was. Item stacks are read back after
 * the charges and grants, which is why the answers carry the resulting counts. Master rows decide
 * what a box, a piece or an item is worth, and composing is the one path that adds a unit.
 */
#include "localserver/old/common/earlier_account.hpp"
#include "localserver/old/common/earlier_routes.hpp"
#include "localserver/old/common/install.hpp"
#include "localserver/old/growth/growth_state.hpp"
#include "protocol/old/growth.hpp"

#include <algorithm>
#include <cmath>
#include <map>

/// The earlier warehouse: the equipment list, gift boxes, taking pieces apart, composing units from their data, and
/// selling or converting items.
namespace torva::server::old {
namespace {

using Code = protocol::old::growth::Code;

/// One opening never takes more boxes than this.
constexpr int mostBoxesAtOnce = 100;
constexpr int dataForUnit = 100;
// The item number of a unit's data lies this far above the unit's own number: data 100016 composes
// unit 16.
constexpr int firstDataNo = 100000;

// Each piece is cloned before its status is worked out, so the computed values go to the client
// and not into the account. A piece without a strenlevel counts as level 1.
Answer equipList(Call& call) {
    Record list = Record::list();
    for (const Record& piece : growthEquips(call.player()).valuesByKey()) {
        // The statuses as the rule gives them now, with their values one strengthening on.
        Record shown = piece.clone();
        shown.set("status", pieceStatus(call, piece["resid"].integer(), piece["strenlevel"].integer(1)));
        list.push(shown);
    }
    return {{"equips", list}};
}

int itemType(Call& call, std::int64_t no) {
    return call.master("items", no)["type"].integer();
}

// A box gives from two sources: one random piece, drawn from a pool chosen by quality, and the
// fixed items of its content, which every opened box gives in full.
Answer openBoxes(Call& call) {
    Player& player = call.player();
    const int box = call.integer("gifts");
    const Record content = call.data(growthData)["boxes"][std::to_string(box)];
    if (itemType(call, box) != 6 || !content.isMap()) return Refusal::badRequest();
    const int asked = call.integer("open_num");
    if (asked < 1) return Refusal::badRequest();
    // The least of the three wins: 250 asked with 130 held opens 100, and with 40 held it opens
    // 40. Holding none gives 0, which is refused next.
    const int opened = static_cast<int>(std::min<std::int64_t>({asked, mostBoxesAtOnce, player.count(box)}));
    if (opened < 1) return Refusal{"ボックスを所持していません"};
    // The boxes are paid for before anything is granted, so a refused charge hands out nothing.
    if (auto refusal = player.charge(box, opened)) return *refusal;
    std::vector<Record> pieces;
    // The pool is gathered once for all the boxes: items of type 8 whose quality the box lists. It
    // may stay empty, and then the boxes give only their fixed items.
    for (const Record& row : call.masterRows("items"))
        if (row["type"].is(8) && std::ranges::any_of(content["qualities"].values(),
                                                     [&](const Record& quality) { return quality == row["quality"]; }))
            pieces.push_back(row);
    Record drops = Record::list();
    Record newItems = Record::list();
    newItems.push(itemStack(player, box));
    for (int n = 0; n < opened; ++n) {
        if (!pieces.empty()) {
            // The index runs from 0 to size - 1, which an empty pool could not supply. Nothing is
            // taken out of the pool, so the same piece can come up again.
            const Record row =
                pieces[static_cast<std::size_t>(call.random().between(0, static_cast<int>(pieces.size()) - 1))];
            drops.push(Record::map({{"resid", row["no"]}, {"eid", addPiece(player, row["no"].integer())["eid"]}}));
        }
        for (const Goods& goods : goodsFrom(content["items"]))
            (void)player.grant(goods.no, goods.count);
    }
    // What the boxes held besides pieces shows in the reveal as well, each item once with all that came of it.
    for (const Goods& goods : goodsFrom(content["items"])) {
        // Three of an item in a box and 10 boxes opened make one entry of 30, while the random
        // pieces were listed one by one.
        drops.push(Record::map({{"resid", goods.no}, {"num", goods.count * opened}}));
        newItems.push(itemStack(player, goods.no));
    }
    // open_all follows the number asked for and open_num the number opened: asking for 5 with 1
    // held answers true and 1.
    Record answer =
        Record::map({{"open_all", asked > 1}, {"gift_drop", drops}, {"new_items", newItems}, {"open_num", opened}});
    if (asked > mostBoxesAtOnce) answer.set("alert_text", "※一括開封は一度に100箱まで開封します。");
    return answer;
}

/// What one piece yields: the drops of its kind, and half of what its strengthening cost but coin.
std::map<int, std::int64_t> yieldsOf(Call& call, const Record& piece) {
    // The same number is looked up in two tables: equips gives the type and items the quality. A
    // row must match both to count.
    const int type = call.master("equips", piece["resid"].integer64())["type"].integer();
    const int quality = call.master("items", piece["resid"].integer64())["quality"].integer();
    std::map<int, std::int64_t> yields;
    for (const Record& row : call.masterRows("equip_resolves"))
        if (row["type"].is(type) && row["quality"].is(quality))
            for (const Goods& goods : goodsFrom(row["drop"]))
                yields[goods.no] += goods.count;
    // The costs of the levels below the present one are summed, so a piece at level 4 takes the
    // rows of 1, 2 and 3. Each entry is halved and rounded down before it is added: two costs of 5
    // give 2 + 2 = 4.
    for (const Record& row : call.masterRows("equip_lv_costs"))
        if (row["type"].is(type) && row["rare"].is(quality) && row["level"].integer() < piece["strenlevel"].integer())
            for (const Goods& goods : goodsFrom(row["cost"]))
                if (goods.no != item::coin) yields[goods.no] += goods.count / 2;
    return yields;
}

Answer dismantle(Call& call) {
    Player& player = call.player();
    Record piece = growthEquips(player)[call.integer("resolve_equips")];
    // Hidden 2 marks a piece that is used up, so it cannot be dismantled a second time.
    if (!piece.isMap() || piece["hidden"].is(2)) return Refusal::badRequest();
    const int held = piece["equip_num"].integer(1);
    // A count that is missing, zero or negative becomes 1.
    const int count = std::max(1, call.integer("sell_count", 1));
    if (count > held) return Refusal{"所持数が足りません"};
    const std::int64_t wearer = piece["pid"].integer64();
    // A worn piece is refused only as part of a stack; a single one goes on and is taken off its
    // wearer below.
    if (wearer > 0 && held > 1) return Refusal{"装備中の物は解体できません"};
    Record newItems = Record::list();
    for (const auto& [no, each] : yieldsOf(call, piece)) {
        // A cost of 1 halves to 0, and such an entry is neither granted nor shown.
        if (each <= 0) continue;
        (void)player.grant(no, each * count);
        newItems.push(itemStack(player, no));
    }
    piece.set("equip_num", held - count);
    // A used-up piece keeps its record, marked hidden and without a wearer, instead of being
    // erased.
    if (held - count <= 0) {
        piece.set("hidden", 2);
        piece.set("pid", 0);
    }
    Record answer = Record::map({{"sell_count", count}, {"equip_num", held - count}, {"new_items", newItems}});
    // The wearer was noted before pid was cleared, and its row is made only now, so that the
    // status sent follows the change.
    if (wearer > 0)
        if (const Record unit = growthUnit(player, wearer); unit.isMap()) {
            const Record row = unitRow(player, unit);
            answer.set("chara_status", row["status"]);
            answer.set("chara_statusDetail", row["statusDetail"]);
        }
    return answer;
}

// A unit may stand among the partners or the avatars, so both are searched before its data is
// spent.
bool ownsUnit(Player& player, int unitNo) {
    for (const Record& unit : old::partners(player).values())
        if (unit["no"].is(unitNo)) return true;
    for (const Record& avatar : old::avatars(player).values())
        if (avatar["no"].is(unitNo)) return true;
    return false;
}

Answer composeUnit(Call& call) {
    Player& player = call.player();
    const int data = call.integer("itid");
    const int type = itemType(call, data);
    if ((type != 7 && type != 9) || call.integer("num") != dataForUnit) return Refusal::badRequest();
    const int unitNo = data - firstDataNo;
    const Record master = call.master("roles", unitNo);
    if (!master.isMap()) return Refusal::badRequest();
    if (ownsUnit(player, unitNo)) return Refusal{"すでに獲得済みです"};
    if (player.count(data) < dataForUnit) return Refusal{"必要数が足りません"};
    if (auto refusal = player.charge(data, dataForUnit)) return *refusal;
    // A role with a base above 0 joins as an avatar, any other as a partner.
    const bool avatar = master["base"].integer() > 0;
    Record unit = avatar ? old::addAvatar(player, unitNo) : old::addPartner(player, unitNo);
    // The avatar is cloned so that avatar_flag stays in the reply; a partner is fetched by its new
    // pid and shown as a growth row.
    Record chara = avatar ? unit.clone() : unitRow(player, growthUnit(player, unit["pid"].integer64()));
    chara.set("avatar_flag", avatar ? 1 : 0);
    return {{"getCharaData", chara}, {"new_items", Record::list({itemStack(player, data)})}};
}

Answer sellOrConvert(Call& call) {
    Player& player = call.player();
    const int no = call.integer("itid");
    const int count = call.integer("num");
    const Record master = call.master("items", no);
    const Record price = master["price"];
    // A price is a list, counted from 1, of the currency's number and the amount for one item.
    // Items without such a list cannot be sold, nor can those of type 8, the pieces that boxes
    // give.
    if (!master.isMap() || !price.isList() || count < 1 || itemType(call, no) == 8) return Refusal::badRequest();
    if (player.count(no) < count) return Refusal{"所持数が足りません"};
    if (auto refusal = player.charge(no, count)) return *refusal;
    // With an amount of 50, selling 3 items grants 150 of the currency named first.
    const int money = price[1].integer();
    (void)player.grant(money, price[2].integer64() * count);
    return {{"new_items", Record::list({itemStack(player, no)})},
            {"target_moneyNo", money},
            {"new_money", player.count(money)}};
}

} // namespace

void installGrowthWarehouse(Registry& registry) {
    handleEarlier(registry, {
                                {Code::EquipList, equipList},
                                {Code::OpenBoxes, openBoxes},
                                {Code::Dismantle, dismantle},
                                {Code::ComposeUnit, composeUnit},
                                {Code::SellOrConvert, sellOrConvert},
                            });
}

} // namespace torva::server::old
