/*
 * Answers two operations: selling stacks or pieces of equipment for half their master price, and
 * buying more equipment capacity with gems. A sale is parsed into lines, and each line is priced
 * into one shared total; goods are taken, set materials returned and coin granted after that.
 * Pieces are kept in the "localdb" state, capacity and stacks in the player's document. With
 * `check` set to 1, both operations answer with the expected figures and stop before taking or
 * paying anything.
 */
#include "localserver/handler.hpp"
#include "localserver/old/common/earlier_account.hpp"
#include "localserver/old/common/install.hpp"
#include "localserver/old/common/local_database.hpp"

#include <cmath>
#include <map>

/// "inventory.php": selling items and equipment of the earlier inventory, and widening its equipment capacity.
namespace torva::server::old {
namespace {

constexpr std::string_view script = "inventory.php";
/// Each widening adds so many places for so many gems, up to the ceiling.
constexpr int widening = 10;
constexpr int wideningGems = 100;
constexpr int capacityCeiling = 500;

// One entry of the request's list. `id` picks out a piece and matters for equipment alone; `qty`
// matters for items alone, since a piece is sold whole.
struct SaleLine {
    std::int64_t id = 0;
    std::int64_t no = 0;
    std::int64_t qty = 1;
};

// Reads entries of the form id*no*qty joined by dashes: "12*3001*1-15*3002*4" gives two lines, the
// second with qty 4. An entry with fewer than two stars is dropped, and a quantity below 1 becomes
// 1.
std::vector<SaleLine> saleLines(std::string_view list) {
    std::vector<SaleLine> lines;
    std::size_t start = 0;
    while (start <= list.size()) {
        // After the last dash `find` gives npos, which `min` turns into the list's size; `start`
        // then passes the size and the loop ends. An empty list still runs once, on an empty part
        // that yields no line.
        const std::size_t end = std::min(list.find('-', start), list.size());
        const std::string_view part = list.substr(start, end - start);
        const std::size_t first = part.find('*');
        // Without a first star the npos is carried over, because npos + 1 would wrap to 0 and
        // search the part from its beginning.
        const std::size_t second = first == std::string_view::npos ? first : part.find('*', first + 1);
        if (second != std::string_view::npos)
            lines.push_back({Record(part.substr(0, first)).integer64(),
                             Record(part.substr(first + 1, second - first - 1)).integer64(),
                             std::max<std::int64_t>(1, Record(part.substr(second + 1)).integer64())});
        start = end + 1;
    }
    return lines;
}

Refusal refused(std::string_view text, std::string_view info) {
    return {std::string(text), 1, Record::map({{"info", info}})};
}

/// What a sale brings: its coin, the equipment it sells and the materials set in their slots, which come back to the
/// seller.
struct SaleTotal {
    // Kept as a fraction until every line is priced, since half of an odd price is not whole.
    double money = 0;
    std::vector<std::int64_t> sold;
    // Material number to count; two slots holding the same material give 2.
    std::map<std::int64_t, std::int64_t> returned;
};

// The id and the number must both match a kept piece. An id already in `total.sold` is refused, so
// a piece listed twice is not paid for twice. An empty result means the line was accepted and
// added to the total.
Refused priceEquipment(Call& call, const Record& equips, const SaleLine& line, SaleTotal& total) {
    Record found;
    for (const Record& piece : equips.values())
        if (piece["id"].integer64() == line.id && piece["no"].integer64() == line.no) found = piece;
    if (!found.isMap() || std::ranges::find(total.sold, line.id) != total.sold.end()) return Refusal::badRequest();
    if (found["heroNo"].integer() != 0) return refused("装備中の物は売却できません", "equip");
    total.sold.push_back(line.id);
    total.money += call.master("itemMasters", line.no)["price"].number() / 2;
    for (int slot = 1; slot <= 6; ++slot)
        if (const std::int64_t material = found["slot" + std::to_string(slot) + "no"].integer64(); material > 0)
            ++total.returned[material];
    return {};
}

Refused priceItems(Call& call, const SaleLine& line, SaleTotal& total) {
    if (call.player().count(static_cast<int>(line.no)) < line.qty) return refused("所持数が足りません", "qty");
    total.money += call.master("itemMasters", line.no)["price"].number() / 2 * static_cast<double>(line.qty);
    return {};
}

/// Takes the sold equipment out of the kept pieces; gives each one's count now, 0.
Record removeSold(Record state, const std::vector<std::int64_t>& sold) {
    Record kept = Record::list();
    for (const Record& piece : state["equips"].values())
        if (std::ranges::find(sold, piece["id"].integer64()) == sold.end()) kept.push(piece);
    state.set("equips", kept);
    Record remaining = Record::map();
    for (const std::int64_t id : sold)
        remaining.set(std::to_string(id), 0);
    return remaining;
}

/// Takes the sold items from their stacks, filling in each one's count now.
Refused chargeSold(Player& player, const std::vector<SaleLine>& lines, Record remaining) {
    // `remaining` is passed by value, yet the caller reads what is filled in here, because copies
    // of a record share their contents.
    for (const SaleLine& line : lines) {
        if (auto refusal = player.charge(static_cast<int>(line.no), line.qty)) return refusal;
        remaining.set(std::to_string(line.no), player.count(static_cast<int>(line.no)));
    }
    return {};
}

Answer sell(Call& call) {
    Player& player = call.player();
    const bool equipment = call.text("type") == "eq";
    const std::vector<SaleLine> lines = saleLines(call.text("list"));
    if (lines.empty()) return Refusal::badRequest();
    Record state = player.state("localdb");
    // Called for its effect alone, as the returned rows are dropped; it has to come before the
    // pricing, which reads `equips` from this state.
    if (state["given"].absent()) (void)earlierEquipRows(player);
    SaleTotal total;
    for (const SaleLine& line : lines)
        if (auto refusal =
                equipment ? priceEquipment(call, state["equips"], line, total) : priceItems(call, line, total))
            return *refusal;
    // Rounded once, over the sum: prices 5 and 7 bring 2.5 + 3.5 = 6, where rounding each half
    // would bring 3 + 4 = 7.
    const auto earned = static_cast<std::int64_t>(std::round(total.money));
    const std::int64_t before = player.count(item::coin);
    Record gained = Record::list();
    for (const auto& [no, count] : total.returned)
        gained.push(Record::map({{"no", no}, {"getqty", count}}));
    Record reply = Record::map({{"money", earned}, {"bgold", before}, {"agold", before + earned}});
    if (gained.size() > 0) reply.set("getitem", gained);
    if (call.integer("check") == 1) return reply;
    Record remaining = Record::map();
    if (equipment)
        remaining = removeSold(state, total.sold);
    else if (auto refusal = chargeSold(player, lines, remaining))
        return *refusal;
    // Earlier item numbers mean other things in the live world, so the materials go straight into the stacks.
    Record stacks = player.document().child("stacks");
    for (const auto& [no, count] : total.returned)
        stacks.set(no, stacks[no].integer64() + count);
    player.grant(item::coin, earned);
    reply.set("aqty", remaining);
    // Replaces the amount worked out beforehand with the coin actually held after the grant.
    reply.set("agold", player.count(item::coin));
    return reply;
}

Answer equipMax(Call& call) {
    Player& player = call.player();
    Record& document = player.document();
    const int before = document["equip_max"].integer(100);
    if (before >= capacityCeiling) return refused("これ以上拡張できません", "max");
    // The last step may be shorter for the same price: 495 goes to 500, not 505.
    const int after = std::min(capacityCeiling, before + widening);
    const std::int64_t gems = player.count(item::gem);
    // Worked out before the charge, so that the check, the refusal for lack of gems and the
    // finished purchase share the same fields. `gem` is the balance after paying: 250 gems give
    // 150.
    const Record fields = Record::map({{"bequipMax", before}, {"aequipMax", after}, {"gem", gems - wideningGems}});
    if (gems < wideningGems) {
        Record refusal = fields.clone();
        refusal.set("info", "gem");
        return Refusal{"ジェイルが足りません", 1, refusal};
    }
    if (call.integer("check") == 1) return fields;
    if (auto refusal = player.charge(item::gem, wideningGems)) return *refusal;
    document.set("equip_max", after);
    return fields;
}

} // namespace

void installInventory(Registry& registry) {
    registry.script(script, "sell", sell);
    registry.script(script, "equipmax", equipMax);
}

} // namespace torva::server::old
