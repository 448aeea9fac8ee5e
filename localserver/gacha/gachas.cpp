/*
 * Answers the requests about gachas: the list, the roll, the rates, the time window and the
 * featured units. The handlers find a Machine for the player and read its row and its state
 * through it. A roll goes through pay, drawPrizes and Machine::noteRoll in that order, and its
 * reply is built last, so that balances, step and roll count are those after the roll. Listing and
 * rolling both ask whether a gacha is open, which can itself start the day's time window.
 */
#include "localserver/gacha/gachas.hpp"

#include "localserver/gacha/machine.hpp"
#include "localserver/gacha/prizes.hpp"

#include <algorithm>

namespace torva::server::gacha {
namespace {

constexpr int entryPiece = 10012;

// The groups of listRates, in the order shown. Goods of a kind that is missing here, such as
// Chara, come under no group.
constexpr std::pair<GoodsKind, const char*> genres[] = {{GoodsKind::Avatar, "アバター"},
                                                        {GoodsKind::Fairy, "ブースター"},
                                                        {GoodsKind::Equip, "装備"},
                                                        {GoodsKind::Gem, "プラグイン"},
                                                        {GoodsKind::Item, "アイテム"}};

// From the gacha's number to its current step, for gachas with step costs, whether open or not.
Record currentSteps(Player& player) {
    Record steps = Record::map();
    for (const Machine& machine : Machine::all(player))
        if (machine.stepCost().present()) steps.set(machine.no(), machine.step());
    return steps;
}

/// Asked before the draw, so that a full store does not change the chances.
Refused checkRoomForAny(Player& player, const Machine& machine, int count) {
    // All draws of a roll may bring the same prize, so each prize needs room for the full count: a
    // roll of ten asks for room for ten of every prize.
    for (const Prize& prize : machine.prizes())
        if (auto refusal = checkRoom(player, {{prize.goods.no, count}})) return refusal;
    return std::nullopt;
}

// The charge comes last because it is the step that takes something; any refusal before it leaves
// the player's goods untouched.
Refused pay(Player& player, const Machine& machine, int count) {
    if (!machine.isOpen()) return Refusal{"時間外のガチャです"};
    if (machine.soldOut()) return Refusal{"本日の回数の上限に達しました"};
    // No cost entry fits when the client asks for a number of draws that is not on sale at the
    // current step.
    const Record cost = machine.costOf(count);
    if (cost.absent()) return Refusal{"ガチャの内容が更新されました"};
    if (auto refusal = checkRoomForAny(player, machine, count)) return refusal;
    // A cost entry holds the number of the goods to pay with, then the amount, then the number of
    // draws it buys.
    return player.charge(cost[1].integer(), cost[2].integer64());
}

// `chara_no` names what was drawn and `reward_no` what the player received; the two can differ
// when a duplicate was converted, which `toData` marks.
Record resultRow(const Call& call, const Prize& prize, const Winnings::Won& won) {
    const GoodsKind kind = kindOf(call, prize.goods.no);
    const bool isPiece = kind == GoodsKind::Fairy || kind == GoodsKind::Equip;
    return Record::map({{"item_type", kindNumbers(kind).reward},
                        {"chara_no", prize.goods.no},
                        {"reward_no", won.record["no"]},
                        {"num", won.record["add_qty"]},
                        {"toData", won.converted ? Record(true) : Record()},
                        {"addData", isPiece ? won.record : Record()},
                        {"max_rare", prize.rarity}});
}

// The bonus grows with the draws: 2 pieces a draw make 20 for a roll of ten. They go out as a
// present, and the returned list tells the client about them. A gacha without a bonus gives an
// empty record and sends nothing.
Record sendEntryPieces(Player& player, const Machine& machine, int count) {
    const int pieces = machine["entry_pieces"].integer() * count;
    if (pieces <= 0) return {};
    sendPresent(player, {{entryPiece, pieces}, PresentTitle::worded(player.call(), "ガチャのおまけ")});
    return Record::list({Record::list({entryPiece, pieces})});
}

Record rateRow(const Call& call, const Prize& prize) {
    const GoodsKind kind = kindOf(call, prize.goods.no);
    return Record::map({{"no", prize.goods.no},
                        {"item_type", kindNumbers(kind).reward},
                        {"name", masterOf(call, prize.goods.no)["name"]},
                        {"par", percentText(prize.percent)},
                        {"quantity", prize.goods.count},
                        {"infoData", kind == GoodsKind::Avatar ? Record() : sampleRecord(call, prize.goods)}});
}

Record lineupCard(const Call& call, int no) {
    const Record master = masterOf(call, no);
    const Record sample = sampleRecord(call, {no});
    // `limit_chara_no` takes precedence, and `chara_no` serves where it is missing. The name is
    // looked up for goods whose sample has a `status`.
    const int wearer = master["limit_chara_no"].orElse(master["chara_no"]).integer();
    return Record::map(
        {{"no", no},
         {"icon_type", kindNumbers(kindOf(call, no)).icon},
         {"avater_data", sample},
         {"name", master["name"]},
         {"passive_skill_data", sample["passive_skill"].empty() ? Record() : sample["passive_skill"]},
         {"limit_name", sample["status"].present() ? call.master("chara_master", wearer)["name"] : Record()},
         {"status", sample["status"]},
         {"info", master["info"]}});
}

/// What the draws of one roll brought.
struct Haul {
    Record rows = Record::list();
    int bestRarity = 0;
    bool anyConverted = false;
};

// Each pass draws from the full pool, so a prize can come up again within a roll. The new units
// collect in `winnings`, while the haul keeps the rows and what concerns the roll as a whole:
// rarities of 3, 5 and 4 leave 5 as the best, and one conversion is enough to set the flag.
Haul drawPrizes(const Call& call, const Machine& machine, Winnings& winnings, int count) {
    Haul haul;
    while (haul.rows.size() < count) {
        const Prize prize = machine.draw();
        const Winnings::Won won = winnings.grant(prize.goods);
        haul.rows.push(resultRow(call, prize, won));
        haul.bestRarity = std::max(haul.bestRarity, prize.rarity);
        haul.anyConverted |= won.converted;
    }
    return haul;
}

} // namespace

Answer listGachas(Call& call) {
    Record listings = Record::list();
    // For a time-limited gacha, isOpen records the opening time when the day has none yet, so
    // showing the list starts its clock.
    for (const Machine& machine : Machine::all(call.player()))
        if (machine.isOpen()) listings.push(machine.listing());
    return {{"gachaMasters", listings}, {"rollcount10", currentSteps(call.player())}};
}

Answer roll(Call& call) {
    Player& player = call.player();
    auto machine = Machine::find(player, call.integer("flag"));
    if (!machine) return Refusal::badRequest();
    const int count = call.integer("count");
    // The refusal carries the current steps too, so a client that asked for an outdated step
    // learns where it stands.
    if (auto refusal = pay(player, *machine, count)) {
        refusal->fields = Record::map({{"rollcount10", currentSteps(player)}});
        return *refusal;
    }

    Winnings winnings(player);
    const Haul haul = drawPrizes(call, *machine, winnings, count);
    // Must follow pay, which looks up the cost of the current step, and precede the reply, which
    // reports the next step, its cost and the rolls of today.
    machine->noteRoll(count);
    player.announce({EventKind::GachaDrawn, machine->no(), count});
    return {{"getItemDatas", haul.rows},
            {"maxRare", haul.bestRarity},
            {"to_data", haul.anyConverted ? Record(true) : Record()},
            {"target_moneyNo", item::coin},
            {"new_money", player.count(item::coin)},
            {"target_diaNo", item::freeCrystal},
            {"new_dia", player.count(item::freeCrystal)},
            {"getItems", player.changedStacks()},
            {"getCharas", winnings.charas},
            {"getFairys", winnings.fairies},
            {"getEquips", winnings.equips},
            {"entry", sendEntryPieces(player, *machine, count)},
            {"rollcount10", currentSteps(player)},
            {"costData", machine->stepCost()},
            {"limitCountMaster", (*machine)["daily_limit"]},
            {"limitCount", machine->rollsToday()}};
}

// The chance of a rarity is given as a whole, and that of a prize as its share: a rarity of 10
// percent with 4 prizes shows 10.00% above and 2.50% for each prize.
Answer listRates(Call& call) {
    const auto machine = Machine::find(call.player(), call.integer("no"));
    if (!machine) return Refusal::badRequest();

    Record rarities = Record::list();
    for (const Record& tier : (*machine)["rarities"].values())
        rarities.push(Record::map({{"name", tier["name"]}, {"par", percentText(tier["percent"].number())}}));
    Record contents = Record::list();
    for (const auto& [kind, name] : genres) {
        // A group without prizes is still sent, with an empty list.
        Record items = Record::list();
        for (const Prize& prize : machine->prizes())
            if (kindOf(call, prize.goods.no) == kind) items.push(rateRow(call, prize));
        contents.push(Record::map({{"name", call.words(name)}, {"items", items}}));
    }
    return {{"provide", rarities}, {"contents", contents}};
}

Answer tellTimeWindow(Call& call) {
    const auto machine = Machine::find(call.player(), call.integer("gachaNo"));
    // A gacha without a positive `limit_time` has no window to tell. For the others openingTime
    // may start the window here.
    if (!machine || (*machine)["limit_time"].integer() <= 0) return Refusal::badRequest();
    return {
        {"server_time", call.now()}, {"gacha_time", machine->openingTime()}, {"master_time", (*machine)["limit_time"]}};
}

Answer listLineup(Call& call) {
    const auto machine = Machine::find(call.player(), call.integer("no"));
    if (!machine) return Refusal::badRequest();
    Record cards = Record::list();
    for (const Record& no : (*machine)["featured"].values())
        cards.push(lineupCard(call, no.integer()));
    return {{"info_data", cards}};
}

// Describes the first featured unit of the wanted kind: an avatar when `charaType` is 1, otherwise
// a fairy. If none of that kind is featured, the request is refused.
Answer describeFeaturedUnit(Call& call) {
    const auto machine = Machine::find(call.player(), call.integer("no"));
    if (!machine) return Refusal::badRequest();
    const bool wantsChara = call.integer("charaType") == 1;
    for (const Record& featured : (*machine)["featured"].values()) {
        const int no = featured.integer();
        if (kindOf(call, no) != (wantsChara ? GoodsKind::Avatar : GoodsKind::Fairy)) continue;
        // The answer shows the character that the avatar's master row names, not the avatar
        // itself.
        if (wantsChara) return {{"charaInfo", sampleRecord(call, {masterOf(call, no)["chara_no"].integer()})}};
        Record fairy = sampleRecord(call, {no});
        fairy.set("class", "f");
        // The skill is repeated under the name that the cards of lineupCard use.
        fairy.set("passive_skill_data", fairy["passive_skill"]);
        return {{"charaInfo", fairy}};
    }
    return Refusal::badRequest();
}

} // namespace torva::server::gacha
