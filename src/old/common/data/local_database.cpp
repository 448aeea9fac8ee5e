#include "old/common/data/local_database.hpp"

#include "core/earlier_masters.hpp"
#include "core/game_state.hpp"
#include "core/settings.hpp"
#include "old/common/data/earlier_state.hpp"
#include "old/common/data/local_tables.hpp"
#include "old/common/data/script_request.hpp"
#include "platform/files.hpp"
#include "platform/log.hpp"
#include "platform/runtime.hpp"

#include <fmt/format.h>

#include <algorithm>

#include <set>

namespace torva::old {
namespace {

constexpr std::string_view databaseFile = "localdb.sqlite";
constexpr std::string_view script = "localdbgetfunc.php";
/// Rows a statement of a reload inserts.
constexpr std::size_t rowsPerStatement = 200;

struct LocalDatabaseState {
    std::unique_ptr<db::Database> database;
    /// The tables that the file holds, known once it is open so that a read need not ask.
    std::set<std::string, std::less<>> tables;
    /// The tables made afresh in this run, in the shape this program knows; they are emptied to be filled again.
    std::set<std::string, std::less<>> renewed;
};

/// A damaged file is made anew, empty: the earlier title fills it again from the server's masters and the player's
/// tables, as after a first start.
std::unique_ptr<db::Database> openFile() {
    const auto path = files::pathOf(databaseFile, Folder::Documents);
    if (!path) return nullptr;
    std::unique_ptr<db::Database> database = db::Database::open(*path);
    if (!database || database->sound()) return database;
    print("localdb: the file is damaged and is made anew");
    database.reset();
    for (const std::string_view beside : {"", "-journal", "-wal", "-shm"})
        files::remove(fmt::format("{}{}", databaseFile, beside), Folder::Documents);
    return db::Database::open(*path);
}

/// The device's one-time hints, each a `tutoChecks` row that starts unseen: the invite code's (1301).
constexpr int oneTimeHints[] = {1301};

/// A hint's row is made once on the device, unseen; a row that is there keeps its flag.
void addUnseenHints(db::Database& database) {
    const db::Table* table = localTableShape("tutoChecks");
    if (table == nullptr) return;
    for (const int hint : oneTimeHints) {
        const auto found = database.select(*table, {.conditions = {{.column = "no", .value = hint}}, .limit = 1});
        if (found && found->empty())
            database.insert(*table, {"no", "flag"}, {Record::map({{"no", hint}, {"flag", 0}})});
    }
}

/// Opened on first use, in the documents folder; in memory when the file cannot be had.
db::Database& database() {
    auto& state = perRun<LocalDatabaseState>();
    if (!state.database) {
        state.database = openFile();
        if (!state.database) state.database = db::Database::open({});
        for (const db::Table& table : localTableShapes()) {
            if (isPlayerTable(table.name) || table.name == "tutoChecks" || table.name == "advChecks")
                state.database->create(table);
            if (state.database->exists(table)) state.tables.insert(table.name);
        }
        addUnseenHints(*state.database);
    }
    return *state.database;
}

/// The variant's name when the language and the app-master record ask for one and the device has it.
std::string variantOf(std::string_view table) {
    if (setting().language == "jp") return std::string(table);
    const Record masters = APPMASTERS();
    Record listed = masters["langLDB"];
    if (listed.isText()) listed = Record::parse(listed.text());
    const std::string suffix = masters["langLDBname"].text();
    if (!listed.isCollection() || suffix.empty()) return std::string(table);
    for (const Record& name : listed.values())
        if (name.is(table)) {
            const std::string variant = std::string(table) + suffix;
            return hasLocalTable(variant) ? variant : std::string(table);
        }
    return std::string(table);
}

std::vector<Record> select(const LocalQuery& query) {
    const std::string name = variantOf(query.table);
    const db::Table* table = localTableShape(name);
    if (table == nullptr || !hasLocalTable(name)) return {};
    const auto rows = database().select(*table, {.columns = query.fields,
                                                 .conditions = query.conditions,
                                                 .limit = query.limit,
                                                 .ascendingBy = query.ascendingBy});
    return rows.value_or(std::vector<Record>{});
}

Record first(LocalQuery query) {
    query.limit = 1;
    const auto rows = select(query);
    return rows.empty() ? Record() : rows.front();
}

/// A reload's or a filling's reply counts only when it says "OK": a refusal, a reply of another shape and one that
/// never came leave the tables as they were.
bool refused(const Record& reply) {
    return !reply.isMap() || !reply["result"].is("OK");
}

bool numbered(std::string_view key) {
    return !key.empty() && std::all_of(key.begin(), key.end(), [](char c) { return c >= '0' && c <= '9'; });
}

/// The rows of a reply: its records under the numbers "1", "2" ..., in the reply's order.
std::vector<Record> rowsOf(const Record& rows) {
    std::vector<Record> found;
    for (const auto& [key, row] : rows.entries())
        if (row.isMap() && (rows.isList() || numbered(key))) found.push_back(row);
    return found;
}

std::vector<std::string> columnsOf(const db::Table& table, bool withKey) {
    std::vector<std::string> columns;
    for (const db::Column& column : table.columns)
        if (withKey || column.name != table.key) columns.push_back(column.name);
    return columns;
}

/// Makes the table anew with the rows, 200 to a statement. A statement that the database refuses is tried again a row
/// at a time, so that one bad row costs only itself. Inside the caller's transaction. The first refill of a run drops
/// the table, so that a file of an older shape takes this one; later ones only empty it, which changes no shape and so
/// leaves every prepared statement standing.
void refill(const db::Table& table, const std::vector<std::string>& columns, const std::vector<Record>& rows) {
    db::Database& local = database();
    LocalDatabaseState& state = perRun<LocalDatabaseState>();
    if (!state.renewed.contains(table.name) || !local.clear(table)) {
        local.drop(table);
        if (local.create(table)) {
            state.tables.insert(table.name);
            state.renewed.insert(table.name);
        }
    }
    for (std::size_t first = 0; first < rows.size(); first += rowsPerStatement) {
        const std::vector<Record> batch(
            rows.begin() + static_cast<std::ptrdiff_t>(first),
            rows.begin() + static_cast<std::ptrdiff_t>(std::min(rows.size(), first + rowsPerStatement)));
        if (local.insert(table, columns, batch)) continue;
        for (const Record& row : batch)
            if (!local.insert(table, columns, {row}))
                print(fmt::format("localdb: {} refused {}", table.name, row.json()));
    }
}

std::string_view operationFor(std::string_view table) {
    if (table == "items") return "getItems";
    if (table == "heroes") return "getHeros";
    return "getEquips";
}

Record itemRow(const Record& row) {
    return Record::map({{"mid", row["mid"]}, {"no", row["no"]}, {"qty", row["qty"]}, {"modified", "0"}});
}

Record saveEquipment(const Record& record) {
    const db::Table& table = *localTableShape("equips");
    const Record id = record["id"];
    const bool known = id.present() && first({.table = "equips", .conditions = {{"id", id}}}).present();
    if (known) {
        database().update(table, record, {{"id", id}});
        return {};
    }
    Record row = Record::map();
    for (const db::Column& column : table.columns)
        row.set(column.name, record[column.name].orElse(column.name == "viewflag" ? 1 : 0));
    if (id.absent()) row.erase("id"); // The database numbers it.
    std::vector<std::string> columns;
    for (const auto& [name, value] : row.entries())
        columns.push_back(name);
    database().insert(table, columns, {row});
    return {};
}

Record saveHero(const Record& record) {
    if (record["no"].absent()) {
        print("localdb: a hero update needs the hero number");
        return false;
    }
    // Only the fields that are columns are written: a reply may carry more.
    database().update(*localTableShape("heroes"), record, {{"no", record["no"]}});
    return {};
}

} // namespace

bool hasLocalTable(std::string_view table) {
    database();
    return perRun<LocalDatabaseState>().tables.contains(table);
}

Record getDBdataSQLite(const LocalQuery& query) {
    std::vector<Record> rows = select(query);
    if (rows.empty()) return "NoData";
    if (query.limit == 1) return rows.front();
    return Record::list(std::move(rows));
}

Record controllLocalItems(const Record& no, const Record& change) {
    const double number = no.number();
    const double amount = change.number();
    const Record row = first({.table = "items", .conditions = {{"no", number}}});
    double after = 0;
    if (row.present()) {
        after = row["qty"].number() + amount;
        database().update(*localTableShape("items"), Record::map({{"qty", after}}), {{"id", row["id"]}});
    } else if (amount >= 0) {
        after = amount;
        const Record made = Record::map({{"mid", earlier().AID ? Record(*earlier().AID) : Record()},
                                         {"no", number},
                                         {"qty", amount},
                                         {"modified", "0"}});
        database().insert(*localTableShape("items"), {"mid", "no", "qty", "modified"}, {made});
    }
    // The user record's stacks, which the quantity pickers and the strengthening read, follow the local table.
    if ((row.present() || amount >= 0) && USER_DATA()["items"].isMap())
        SetUserData(Record::map({{"no", number}, {"num", after}}));
    return Record::map({{"no", number}, {"afterQty", after}});
}

Record controllLocalDB(std::string_view table, const Record& change) {
    print(fmt::format("localdb: {} {}", table, change.json()));
    if (table == "equips" && change["save"].isMap()) return saveEquipment(change["save"]);
    if (table == "heroes" && change["save"].isMap()) return saveHero(change["save"]);
    if (table == "items" && change["add"].isMap()) return controllLocalItems(change["add"]["no"], change["add"]["qty"]);
    return false;
}

bool updateLocalRows(std::string_view table, const Record& values, const std::vector<LocalCondition>& where) {
    if (!hasLocalTable(table)) return false;
    return database().update(*localTableShape(table), values, where).has_value();
}

bool addLocalRow(std::string_view table, const Record& row) {
    if (!hasLocalTable(table)) return false;
    const db::Table& shape = *localTableShape(table);
    std::vector<std::string> columns;
    for (const auto& [field, value] : row.entries())
        if (shape.has(field)) columns.push_back(field);
    return database().insert(shape, columns, {row});
}

bool fillPlayerTable(std::string_view table, const Record& reply) {
    if (!isPlayerTable(table) || refused(reply)) return false;
    const db::Table& shape = *localTableShape(table);
    std::vector<Record> rows = rowsOf(reply);
    if (table == "items")
        for (Record& row : rows)
            row = itemRow(row);
    db::Database::Transaction transaction(database());
    refill(shape, columnsOf(shape, table == "equips"), rows);
    return transaction.commit();
}

void localDBreload(Owner owner, std::string_view table, Action onDone, bool showLoading) {
    if (!isPlayerTable(table)) return;
    // What the server sent is kept even when the scene that asked has gone; only its callback is skipped.
    retryGetDBdata(Owner::application(), script, ScriptBody(operationFor(table)),
                   [table = std::string(table), onDone = owner.bind(std::move(onDone))](const Record& reply) mutable {
                       if (!fillPlayerTable(table, reply))
                           print(fmt::format("localdb: the reload of {} was refused", table));
                       onDone();
                   },
                   {.loading = showLoading});
}

bool fillMasterTables(const Record& reply) {
    if (refused(reply) || !reply["tables"].isMap()) return false;
    {
        db::Database::Transaction transaction(database());
        for (const auto& [name, rows] : reply["tables"].entries()) {
            if (!isMasterTable(name)) continue;
            const db::Table& shape = *localTableShape(name);
            refill(shape, columnsOf(shape, true), rowsOf(rows));
        }
        if (!transaction.commit()) return false;
    }
    loadMasterCaches();
    return true;
}

void fillLocalMasters(Owner owner, Action onDone, bool showLoading) {
    retryGetDBdata(Owner::application(), script, ScriptBody("getMasters"),
                   [onDone = owner.bind(std::move(onDone))](const Record& reply) mutable {
                       if (!fillMasterTables(reply)) print("localdb: the master tables were refused");
                       onDone();
                   },
                   {.loading = showLoading});
}

void prepareLocalDatabase(Owner owner, Action onDone, bool showLoading) {
    // Each step is bound to the run, so that the chain goes on when the scene that asked has gone.
    const Owner run = Owner::application();
    fillLocalMasters(
        run,
        [run, showLoading, onDone = owner.bind(std::move(onDone))]() mutable {
            localDBreload(
                run, "items",
                [run, showLoading, onDone = std::move(onDone)]() mutable {
                    localDBreload(
                        run, "heroes",
                        [run, showLoading, onDone = std::move(onDone)]() mutable {
                            localDBreload(run, "equips", std::move(onDone), showLoading);
                        },
                        showLoading);
                },
                showLoading);
        },
        showLoading);
}

void loadMasterCaches() {
    for (const auto& [table, cache] : {std::pair{"heroMasters", &HEROMASTER}, std::pair{"itemMasters", &ITEMMASTER}}) {
        Record rows = Record::map();
        for (const Record& row : select({.table = table}))
            rows.set(row["no"].text(), row);
        cache() = rows;
    }
}

void installLocalDatabase() {
    upcalls<LocalDatabase>().select = select;
    if (files::exists(databaseFile, Folder::Documents)) loadMasterCaches();
}

} // namespace torva::old
