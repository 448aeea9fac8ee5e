/*
 * Answers the client's requests for its local tables: item stacks, heroes, equipment and master
 * tables. Heroes and equipment live in the player state "localdb", while items are in the
 * document's "stacks". The readers of player tables go through holdings() first, so an account
 * without a kit gets the starter before its rows are read. Each handler only wraps an exported
 * builder, which returns the finished reply.
 */
#include "localserver/old/common/local_database.hpp"

#include "localserver/old/common/install.hpp"

namespace torva::server::old {
namespace {

constexpr std::string_view holdingsFile = "old/common/holdings.json";
/// The language variants of the master tables, which the client reads in place of the base ones.
constexpr std::string_view variantSuffix = "_tw";

/// The tables that the client's first filling takes; the same names as its local tables.
constexpr std::string_view masterTables[] = {
    "itemMasters",     "heroMasters", "heroSlotMasters", "equipSlotMasters",    "skillMasters",
    "campaignMasters", "advMasters",  "advTextMasters",  "advEventTextMasters", "builtData"};

// The gift is written through another Record of the same state, and `state` shows it because
// copies of a Record share their contents.
Record holdings(Player& player) {
    Record state = player.state("localdb");
    // The flag decides, not an empty hero list: a kit without heroes still counts as given, and
    // its items are not added a second time.
    if (state["given"].absent()) giveEarlierHoldings(player, "starter");
    return state;
}

// Keys start at "1", beside "result": two rows give "result", "1" and "2", and no rows leave
// "result" alone.
Record numbered(const std::vector<Record>& rows) {
    Record reply = Record::map({{"result", "OK"}});
    int place = 0;
    for (const Record& row : rows)
        reply.set(std::to_string(++place), row);
    return reply;
}

/// The account's heroes or equipment, each with the account's number.
Record ownedRows(Player& player, std::string_view kind) {
    std::vector<Record> rows;
    for (const Record& owned : holdings(player)[kind].values()) {
        // Cloned so that "mid" goes into the reply only, not into the stored holdings.
        Record row = owned.clone();
        row.set("mid", player.uid());
        rows.push_back(row);
    }
    return numbered(rows);
}

Answer getItems(Call& call) {
    return earlierItemRows(call.player());
}

Answer getHeros(Call& call) {
    return earlierHeroRows(call.player());
}

Answer getEquips(Call& call) {
    return earlierEquipRows(call.player());
}

Answer getMasters(Call& call) {
    return earlierMasterTables(call);
}

} // namespace

std::vector<ScriptOperation> localDatabaseOperations() {
    return {{"getItems", getItems}, {"getHeros", getHeros}, {"getEquips", getEquips}, {"getMasters", getMasters}};
}

Record earlierItemRows(Player& player) {
    // Called for its effect: a starter kit's items must be in the stacks before the loop reads
    // them.
    holdings(player);
    std::vector<Record> rows;
    for (const auto& [no, count] : player.document()["stacks"].entries())
        rows.push_back(Record::map({{"mid", player.uid()}, {"no", Record(no).number()}, {"qty", count.number()}}));
    return numbered(rows);
}

Record earlierHeroRows(Player& player) {
    return ownedRows(player, "heroes");
}

Record earlierEquipRows(Player& player) {
    return ownedRows(player, "equips");
}

Record earlierMasterTables(const Call& call) {
    Record tables = Record::map();
    for (const std::string_view name : masterTables) {
        tables.set(name, Record::list(call.masterRows(name)));
        const std::string variant = std::string(name) + std::string(variantSuffix);
        // "itemMasters_tw" is sent only when it has rows, whereas the base table is sent even when
        // empty.
        if (auto rows = call.masterRows(variant); !rows.empty()) tables.set(variant, Record::list(std::move(rows)));
    }
    return Record::map({{"result", "OK"}, {"tables", tables}});
}

void giveEarlierHoldings(Player& player, std::string_view kit) {
    const Record given = player.call().data(holdingsFile)[kit];
    Record state = player.state("localdb");
    // Set for either kit, so holdings() does not put the starter on top of a veteran's.
    state.set("given", true);
    state.set("heroes", given["heroes"].clone().orElse(Record::list()));
    state.set("equips", given["equips"].clone().orElse(Record::list()));
    // Earlier item numbers mean other things in the live world, so they go straight into the stacks.
    Record stacks = player.document().child("stacks");
    for (const auto& [no, count] : given["items"].entries()) {
        const std::int64_t number = Record(no).integer64();
        // Items add up where heroes and equipment are replaced: 5 held and 3 in the kit make 8,
        // and a second call would add 3 more.
        stacks.set(number, stacks[number].integer64() + count.integer64());
    }
}

void installLocalDatabase(Registry& registry) {
    for (const ScriptOperation& operation : localDatabaseOperations())
        registry.script(localDatabaseScript, operation.operation, operation.handler);
    registry.onNewEarlierAccount([](Player& player) { giveEarlierHoldings(player, "starter"); });
    registry.onEarlierVeteran([](Player& player) { giveEarlierHoldings(player, "veteran"); });
}

} // namespace torva::server::old
