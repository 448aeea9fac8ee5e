/*
 * Serves the gacha lists, draws and rates and the unit exchange, all from one data file that the
 * handlers read anew. A draw looks up its gacha, matches the requested count to a cost, charges it
 * and then hands out prize by prize; an exchange checks its row's limit, charges the price and
 * gives one unit. Both turn a unit the account already owns into a data item, in an amount set by
 * the unit's quality. Checks and charge come before any grant, so a refused request gives nothing.
 * The state "byteShop" keeps how often each exchange row was taken.
 */
#include "base/calendar.hpp"
#include "localserver/handler.hpp"
#include "localserver/old/common/earlier_account.hpp"
#include "localserver/old/common/earlier_routes.hpp"
#include "localserver/old/common/install.hpp"
#include "protocol/old/commerce.hpp"

#include <fmt/format.h>

/// The earlier gachas: their lists (4400), a draw (4402), the rates (4403), and the B exchange (4084, 4086).
namespace torva::server::old {
namespace {

using Code = protocol::old::commerce::Code;

constexpr std::string_view dataFile = "old/commerce/gachas.json";
constexpr std::int64_t veteranBytes = 500;
/// The state in which the tutorial leaves the gacha for the squads.
constexpr int squadTutorialState = 8;

Record gachaData(Call& call) {
    return call.data(dataFile);
}

/// The record that the client reads: the pool and the hours of its guaranteed content stay on the server.
Record shown(const Record& gacha, Timestamp now) {
    // Cloned so that the erased fields stay in the data record; poolFor and rates still need the
    // pool.
    Record row = gacha.clone();
    row.erase("pool");
    row.erase("tutorial_pool");
    row.erase("change_hours");
    if (const double hours = gacha["change_hours"].number(); hours > 0) {
        const auto period = static_cast<Timestamp>(hours * secondsPerHour);
        // The next multiple of the period after `now`, not `now` plus a period, so all players see
        // the same change time. With 24 hours (86400 seconds) and a `now` of 100000, the division
        // gives 1 and the result is 2 * 86400 = 172800. A `now` exactly on a multiple moves on to
        // the next one.
        row.set("change_time", static_cast<double>((now / period + 1) * period));
    }
    return row;
}

Record shownList(const Record& gachas, Timestamp now) {
    Record list = Record::list();
    for (const Record& gacha : gachas.values())
        list.push(shown(gacha, now));
    return list;
}

// Searches the ordinary gachas before the event ones and returns the first match, so a number used
// in both lists would hide the event gacha. Without a match the record is absent, which draw and
// rates refuse through isMap.
Record findGacha(Call& call, std::int64_t no) {
    const Record data = gachaData(call);
    for (const char* list : {"gachas", "event_gachas"})
        for (const Record& gacha : data[list].values())
            if (gacha["no"].integer64() == no) return gacha;
    return {};
}

int quality(Call& call, int unit) {
    // The result indexes `data_by_quality`, hence the clamp to 1 to 3; a unit without a quality
    // counts as 1.
    return std::clamp(call.master("roles", unit)["quality"].integer(1), 1, 3);
}

/// The tutorial's guided single draw brings what its squad step places: the gacha's "tutorial_pool", or the first
/// gacha's that has one. The tutorial moves on after a single draw on any banner, and its squad step waits for a unit
/// that is not yet in the squad: a draw of coins from another gacha would leave the first unit alone, with nothing to
/// place.
std::vector<Record> poolFor(const Record& data, const Record& gacha, const Player& player, int count) {
    // A draw of several, or any draw from state 8 on, uses the gacha's own pool. So does a
    // tutorial draw when neither this gacha nor any in `gachas` has a tutorial pool.
    if (count == 1 && player.tutorialState() < squadTutorialState) {
        if (gacha["tutorial_pool"].isList()) return gacha["tutorial_pool"].values();
        for (const Record& other : data["gachas"].values())
            if (other["tutorial_pool"].isList()) return other["tutorial_pool"].values();
    }
    return gacha["pool"].values();
}

bool ownsUnit(Player& player, int unit) {
    for (const Record& partner : partners(player).values())
        if (partner["no"].is(unit)) return true;
    return false;
}

Answer gachaList(Call& call) {
    const Record data = gachaData(call);
    return {{"gachaMasters", shownList(data["gachas"], call.now())},
            {"eventGachaMasters", shownList(data["event_gachas"], call.now())},
            {"show_B_shop", data["byte_shop"].present()}};
}

Answer draw(Call& call) {
    Player& player = call.player();
    const Record gacha = findGacha(call, call.integer("flag"));
    const int count = call.integer("count");
    if (!gacha.isMap() || count < 1) return Refusal::badRequest();
    // A cost is [item, amount, draws], where a missing third value means one draw. The requested
    // count must equal the draws of an entry: with entries for 1 and 10, a count of 5 is refused.
    // If several entries match, the last one is charged.
    Record cost;
    for (const Record& entry : gacha["costs"].values())
        if (entry[3].integer(1) == count) cost = entry;
    if (!cost.isList()) return Refusal::badRequest();
    const int paid = cost[1].integer();
    // Tested ahead of the charge so that a shortage gets this message.
    if (player.count(paid) < cost[2].integer64()) return Refusal{"所持数が足りません"};
    if (auto refusal = player.charge(paid, cost[2].integer64())) return *refusal;

    const Record data = gachaData(call);
    const int dataItem = data["data_item"].integer();
    Record results = Record::list();
    Record partnersGiven = Record::list();
    Record rareCounts = Record::map();
    int maxRare = 0;
    const std::vector<Record> pool = poolFor(data, gacha, player, count);
    for (int turn = 0; turn < count; ++turn) {
        const Record prize = call.draw(pool);
        Record result = Record::map();
        if (const int unit = prize["unit"].integer(); unit > 0) {
            const int rare = quality(call, unit);
            maxRare = std::max(maxRare, rare);
            // Tallied before ownership is looked at, so a unit that becomes data still counts
            // toward its rarity. Items do not count, and a draw of items alone reports a `maxRare`
            // of 0.
            rareCounts.set(rare, rareCounts[rare].integer() + 1);
            result.set("reward_no", unit);
            // Asked on every turn, after the units of earlier turns were added, so a second copy
            // within one draw is converted as well.
            if (ownsUnit(player, unit)) {
                result.set("toData", true);
                player.grant(dataItem, data["data_by_quality"][rare].integer64());
            } else {
                partnersGiven.push(addPartner(player, unit).clone());
            }
        } else {
            result.set("reward_no", prize["item"].integer());
            result.set("quantity", prize["quantity"].integer64(1));
            player.grant(prize["item"].integer(), prize["quantity"].integer64(1));
        }
        results.push(result);
    }
    // Announced once for the whole request, with the gacha's number, however many prizes it drew.
    player.announce({EventKind::EarlierGachaDrawn, gacha["no"].integer()});
    return {{"target_moneyNo", paid},
            {"new_money", player.count(paid)},
            {"getItems", player.changedStacks()},
            {"getPartners", partnersGiven},
            {"maxRare", maxRare},
            {"roleRareCnts", rareCounts},
            {"getItemDatas", results}};
}

/// The shares as the player reads them, rounded to two places.
std::string share(double part, double whole) {
    // A pool without weight shows 0.00% instead of dividing by zero. Shares are rounded one by
    // one, so three equal prizes show 33.33% each and do not add up to 100%.
    return whole > 0 ? fmt::format("{:.2f}%", part * 100 / whole) : "0.00%";
}

Answer rates(Call& call) {
    const Record gacha = findGacha(call, call.integer("no"));
    if (!gacha.isMap()) return Refusal::badRequest();
    // The weights need not total 100, so their sum has to be known before the first share is
    // worked out. A unit of weight 10 and an item of weight 30 give 25.00% and 75.00%.
    double whole = 0;
    for (const Record& prize : gacha["pool"].values())
        whole += prize["weight"].number();
    Record units = Record::list();
    Record items = Record::list();
    double unitWeight = 0;
    double itemWeight = 0;
    for (const Record& prize : gacha["pool"].values()) {
        const double weight = prize["weight"].number();
        const bool unit = prize["unit"].present();
        const int no = unit ? prize["unit"].integer() : prize["item"].integer();
        // A name in the prize itself comes first, then the master's name; an item that has neither
        // shows as "No." and its number.
        const std::string name =
            prize["name"].text(unit ? call.master("role_resources", no)["name"].text()
                                    : call.master("itemMasters", no)["name"].text(fmt::format("No.{}", no)));
        (unit ? units : items)
            .push(Record::map({{"no", no},
                               {"name", name},
                               {"quantity", prize["quantity"].integer64(1)},
                               {"par", share(weight, whole)}}));
        (unit ? unitWeight : itemWeight) += weight;
    }
    Record provide = Record::list({Record::map({{"name", "ユニット"}, {"par", share(unitWeight, whole)}}),
                                   Record::map({{"name", "アイテム"}, {"par", share(itemWeight, whole)}})});
    Record contents = Record::list(
        {Record::map({{"name", "ユニット"}, {"items", units}}), Record::map({{"name", "アイテム"}, {"items", items}})});
    return {{"provide", provide}, {"contents", contents}};
}

// Counts are kept by a row's position in `byte_shop`, from 1, not by its unit. Reordering the rows
// or inserting one would therefore hand existing counts to other units.
Record exchanged(Player& player) {
    return player.state("byteShop").child("taken");
}

Answer byteShop(Call& call) {
    Player& player = call.player();
    const Record data = gachaData(call);
    Record offer = Record::list();
    Record owned = Record::map();
    int position = 0;
    for (const Record& entry : data["byte_shop"].values()) {
        ++position;
        Record row = entry.clone();
        // The client gets what is left rather than the full limit: 5 with 2 taken shows 3. The
        // floor of 0 covers a limit lowered below what was already taken.
        row.set("limit", std::max(0, entry["limit"].integer() - exchanged(player)[position].integer()));
        offer.push(row);
        // Rows whose unit is not owned get no key at all, rather than a 0.
        if (ownsUnit(player, entry["role"].integer())) owned.set(std::to_string(position), 1);
    }
    return {{"byte_no", data["byte_no"]}, {"chara_get_data", owned}, {"contract_gains", offer}};
}

Answer byteExchange(Call& call) {
    Player& player = call.player();
    const Record data = gachaData(call);
    const int position = call.integer("id");
    const Record entry = data["byte_shop"][position];
    // Stops an id that names no row before its limit and price are read.
    if (!entry.isMap()) return Refusal::badRequest();
    Record taken = exchanged(player);
    if (taken[position].integer() >= entry["limit"].integer()) return Refusal{"これ以上変換できません"};
    const int unit = entry["role"].integer();
    if (auto refusal = player.charge(entry["price"][1].integer(), entry["price"][2].integer64())) return *refusal;
    // Counted only after the charge went through, so a refused payment uses up none of the limit.
    // An exchange that ends in data counts like one that brings the unit.
    taken.set(position, taken[position].integer() + 1);
    Answer answer;
    Record fields = Record::map();
    if (ownsUnit(player, unit)) {
        player.grant(data["data_item"].integer(), data["data_by_quality"][quality(call, unit)].integer64());
        fields.set("buy_text", "データに変換されました");
    } else {
        fields.set("partners", Record::list({addPartner(player, unit).clone()}));
    }
    fields.set("new_items", player.changedStacks());
    return fields;
}

} // namespace

// The veteran's grant uses `byte_no`, the same item number that byteShop sends to the client.
void installGachas(Registry& registry) {
    handleEarlier(registry, {
                                {Code::GachaList, gachaList},
                                {Code::GachaDraw, draw},
                                {Code::GachaRates, rates},
                                {Code::ByteShop, byteShop},
                                {Code::ByteExchange, byteExchange},
                            });
    // The veteran has converted data before.
    registry.onEarlierVeteran(
        [](Player& player) { player.grant(player.call().data(dataFile)["byte_no"].integer(), veteranBytes); });
}

} // namespace torva::server::old
