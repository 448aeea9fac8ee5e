#include "localserver/frame/store.hpp"

#include <fmt/format.h>
#include <sodium.h>
#include <sqlite3.h>

#include <algorithm>
#include <array>
#include <ranges>

namespace torva::server {
namespace {

constexpr int busyMilliseconds = 2000;

/// How SQL reads an indexed field: the same expression makes the index and looks in it.
std::string fieldExpression(std::string_view path) {
    return fmt::format("CAST(json_extract(body, '$.{}') AS TEXT)", path);
}

/// How SQL reads the number that a ranked field is ranked by.
std::string rankExpression(std::string_view path) {
    return fmt::format("json_extract(body, '$.{}')", path);
}

/// The value at the end of the path's keys.
Record valueAt(const Record& document, std::string_view path) {
    Record value = document;
    for (const auto key : std::views::split(path, '.'))
        value = value[std::string_view(key.begin(), key.end())];
    return value;
}

/// A field's value as `fieldExpression` reads it.
std::string fieldText(const Record& value) {
    if (value.isBool()) return value.isSet() ? "1" : "0";
    return value.text();
}

const Store::IndexedField* indexedField(std::string_view name) {
    const auto found = std::ranges::find(Store::indexedFields, name, &Store::IndexedField::name);
    return found == std::end(Store::indexedFields) ? nullptr : found;
}

const Store::RankedField* rankedField(std::string_view name, std::string_view rank) {
    for (const Store::RankedField& ranked : Store::rankedFields)
        if (ranked.field.name == name && ranked.rank.name == rank) return &ranked;
    return nullptr;
}

/// A client sends a request again only until it is answered: at once after a network failure, then from the retry
/// window, which stands over the screen until it is pressed. So what a device changes between a lost reply and its
/// resend is what its screen had under way beside it, and the busiest start of a screen, the earlier home's first
/// visit, sends fifteen requests in all. Past that a reply's body goes, so that a device's bodies stay few however many
/// changes it makes; that its send was served is remembered all the same.
constexpr int repliesPerDevice = 16;
/// How many of a device's latest served sends are remembered at least, counted by the device's own changes, which no
/// clock moves. A player's busiest day, a new player's tutorial and every screen after it, sends under 600 changes,
/// and a resend comes within seconds or at the next start of the game: this is weeks of play.
constexpr int servedPerDevice = 10'000;
/// Those past the latest `servedPerDevice` are forgotten this many at a time, so that forgetting reads a device's
/// sends once in so many of its changes, and what a device keeps stays under 300 KB however long it plays.
constexpr int forgottenTogether = 1'000;
/// Long enough that no two devices are likely to share one, nor two of the serials that a device's count remembers;
/// short enough to be a number of SQLite's, which a key holds in eight bytes.
constexpr std::size_t shortHashBytes = 8;

/// The layout of the tables of replies and sends and of the indexes of fields, in the database's `user_version`.
/// Before 1 (0, as SQLite starts it), the account, the device and the serial of a reply stood as their texts, and a
/// send's sender and serial as hashes in bytes, keyed by the order of the device's changes with a second index by
/// serial. Before 2, an index of a field held every document, those without the field too.
constexpr int layoutVersion = 2;
constexpr int numberedLayout = 1;

/// The first `shortHashBytes` bytes as a number, the first byte lowest.
std::int64_t numberOf(const unsigned char* bytes) {
    std::uint64_t number = 0;
    for (std::size_t place = shortHashBytes; place-- > 0;)
        number = number << 8 | bytes[place];
    return static_cast<std::int64_t>(number);
}

/// A short hash of the text, so that what is kept of a send takes little room whatever its sender chose to send.
std::int64_t shortHash(std::string_view text) {
    std::array<unsigned char, crypto_generichash_BYTES_MIN> hash{};
    crypto_generichash(hash.data(), hash.size(), reinterpret_cast<const unsigned char*>(text.data()), text.size(),
                       nullptr, 0);
    return numberOf(hash.data());
}

/// Who sent a send, in the tables of replies and sends: its account and device.
std::int64_t senderKey(int uid, std::string_view device) {
    return shortHash(fmt::format("{}\n{}", uid, device));
}

/// How a database of an older version named a served send: a hash of its account, device and serial.
std::string formerServedKey(const Store::ReplyKey& key) {
    const std::string named = fmt::format("{}\n{}\n{}", key.uid, key.device, key.serial);
    std::string hash(16, '\0');
    crypto_generichash(reinterpret_cast<unsigned char*>(hash.data()), hash.size(),
                       reinterpret_cast<const unsigned char*>(named.data()), named.size(), nullptr, 0);
    return hash;
}

std::string_view textOf(sqlite3_value* value) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_value_text(value));
    return {text ? text : "", static_cast<std::size_t>(sqlite3_value_bytes(value))};
}

/// The functions by which the older layout's rows take the newer one's keys. `sender_key(uid, device)` and
/// `serial_key(serial)` hash the texts that the older replies kept; `bytes_key(hash)` reads the hash bytes that the
/// older sends kept, which were the same hash's first bytes, as `shortHash` reads them.
void addLayoutFunctions(sqlite3* database) {
    const auto senderKeyOf = [](sqlite3_context* context, int, sqlite3_value** values) {
        // The older replies kept the account's number as the text that `std::to_string` makes of it.
        const std::string named = fmt::format("{}\n{}", textOf(values[0]), textOf(values[1]));
        sqlite3_result_int64(context, shortHash(named));
    };
    const auto serialKeyOf = [](sqlite3_context* context, int, sqlite3_value** values) {
        sqlite3_result_int64(context, shortHash(textOf(values[0])));
    };
    const auto bytesKeyOf = [](sqlite3_context* context, int, sqlite3_value** values) {
        const auto* bytes = static_cast<const unsigned char*>(sqlite3_value_blob(values[0]));
        if (!bytes || sqlite3_value_bytes(values[0]) != static_cast<int>(shortHashBytes)) {
            sqlite3_result_error(context, "a served send's key is damaged", -1);
            return;
        }
        sqlite3_result_int64(context, numberOf(bytes));
    };
    constexpr int flags = SQLITE_UTF8 | SQLITE_DETERMINISTIC;
    sqlite3_create_function_v2(database, "sender_key", 2, flags, nullptr, senderKeyOf, nullptr, nullptr, nullptr);
    sqlite3_create_function_v2(database, "serial_key", 1, flags, nullptr, serialKeyOf, nullptr, nullptr, nullptr);
    sqlite3_create_function_v2(database, "bytes_key", 1, flags, nullptr, bytesKeyOf, nullptr, nullptr, nullptr);
}

} // namespace

Store::Store(const std::filesystem::path& folder) {
    std::error_code ignored; // The opening reports it.
    std::filesystem::create_directories(folder, ignored);
    const std::string file = folder.empty() ? ":memory:" : (folder / "server.sqlite").string();
    if (sqlite3_open(file.c_str(), &database_) != SQLITE_OK) fail(sqlite3_errmsg(database_));
    sqlite3_busy_timeout(database_, busyMilliseconds);
    // With a write-ahead log a commit needs no flush to be safe against a crash.
    run("PRAGMA synchronous = NORMAL");
    run("PRAGMA journal_mode = WAL");
    run("CREATE TABLE IF NOT EXISTS documents (kind TEXT, id TEXT, body TEXT NOT NULL, PRIMARY KEY (kind, id))");
    addLayoutFunctions(database_);
    const bool updated = updateLayout();
    // A database of an older version keeps the sends that it had served, and takes no more.
    formerServed_ = !run("SELECT 1 FROM sqlite_schema WHERE type = 'table' AND name = 'served'").empty();
    run("DROP INDEX IF EXISTS served_by_age");
    // An index that a database of an older version lacks is made from the documents that it holds. A document
    // without the field, which no search by it can find, has no entry: most have none of most of these fields.
    for (const IndexedField& field : indexedFields)
        run(fmt::format("CREATE INDEX IF NOT EXISTS documents_by_{0} ON documents (kind, {1}) WHERE {1} IS NOT NULL",
                        field.name, fieldExpression(field.path))
                .c_str());
    for (const auto& [field, rank] : rankedFields)
        run(fmt::format("CREATE INDEX IF NOT EXISTS documents_by_{0}_and_{1} ON documents (kind, {2}, {3}) "
                        "WHERE {2} IS NOT NULL",
                        field.name, rank.name, fieldExpression(field.path), rankExpression(rank.path))
                .c_str());
    // The older layout's pages are free now, and the file would keep their room until new rows had filled them. Once,
    // in some 20 seconds for a hundred thousand accounts; a failure loses nothing.
    if (updated && error_.empty() && !folder.empty()) {
        if (sqlite3_exec(database_, "VACUUM", nullptr, nullptr, nullptr) != SQLITE_OK)
            fmt::print(stderr, "The local server could not give back the room of its older tables: {}\n",
                       sqlite3_errmsg(database_));
        // The log holds the whole file now; what it held goes back into the file and the log starts again empty.
        sqlite3_exec(database_, "PRAGMA wal_checkpoint(TRUNCATE)", nullptr, nullptr, nullptr);
    }
}

Store::~Store() {
    sqlite3_close(database_);
}

/// A reply and a send are keyed by their sender and serial, each a short hash, so that a lookup reads one row and a
/// table needs no second index. A device's changes are numbered by its own count, which the newest of its kept replies
/// holds, and by which its older replies and sends are forgotten.
bool Store::updateLayout() {
    run("BEGIN IMMEDIATE");
    const auto exists = [this](const char* table) {
        return !run("SELECT 1 FROM sqlite_schema WHERE type = 'table' AND name = ?", {table}).empty();
    };
    const std::vector<std::string> versions = run("PRAGMA user_version");
    const int version = versions.empty() ? layoutVersion : std::stoi(versions.front());
    // A new database has none of them yet.
    const bool updated =
        version < layoutVersion &&
        !run("SELECT 1 FROM sqlite_schema WHERE name IN ('replies', 'sends', 'documents_by_device')").empty();
    const bool formerReplies = version < numberedLayout && exists("replies");
    const bool formerSends = version < numberedLayout && exists("sends");
    // The constructor makes them anew, without the documents that lack their field.
    if (version < layoutVersion) {
        for (const IndexedField& field : indexedFields)
            run(fmt::format("DROP INDEX IF EXISTS documents_by_{}", field.name).c_str());
        for (const auto& [field, rank] : rankedFields)
            run(fmt::format("DROP INDEX IF EXISTS documents_by_{}_and_{}", field.name, rank.name).c_str());
    }
    if (formerReplies) run("ALTER TABLE replies RENAME TO former_replies");
    if (formerSends) run("ALTER TABLE sends RENAME TO former_sends");
    run("CREATE TABLE IF NOT EXISTS replies (sender INTEGER, serial INTEGER, number INTEGER NOT NULL, "
        "at INTEGER NOT NULL, body TEXT NOT NULL, PRIMARY KEY (sender, serial)) WITHOUT ROWID");
    run("CREATE TABLE IF NOT EXISTS sends (sender INTEGER, serial INTEGER, number INTEGER NOT NULL, "
        "PRIMARY KEY (sender, serial)) WITHOUT ROWID");
    if (formerSends) {
        // A serial that stood twice keeps its latest number.
        run("INSERT OR REPLACE INTO sends SELECT bytes_key(sender), bytes_key(serial), number FROM former_sends "
            "ORDER BY number");
        run("DROP TABLE former_sends");
    }
    if (formerReplies) {
        // A reply takes the number of its send. One older than the table of sends has none, and is numbered below
        // all that have, in the order in which it came: the newest of them is 0.
        run("INSERT OR REPLACE INTO replies "
            "SELECT sender, serial, coalesce(number, place - unnumbered), at, body FROM ("
            "SELECT kept.sender, kept.serial, sends.number, kept.at, kept.body, "
            "row_number() OVER (PARTITION BY kept.sender, sends.number IS NULL ORDER BY kept.arrival) AS place, "
            "count(*) OVER (PARTITION BY kept.sender, sends.number IS NULL) AS unnumbered "
            "FROM (SELECT rowid AS arrival, sender_key(uid, device) AS sender, serial_key(serial) AS serial, at, body "
            "FROM former_replies) AS kept LEFT JOIN sends USING (sender, serial))");
        // A send whose reply is kept was served, and stays so once the reply has gone.
        run("INSERT OR IGNORE INTO sends SELECT sender, serial, number FROM replies");
        run("DROP TABLE former_replies");
    }
    run(fmt::format("PRAGMA user_version = {}", layoutVersion).c_str());
    run("COMMIT");
    if (!error_.empty()) rollBack();
    return updated;
}

Record Store::find(const std::string& kind, const Record& id) {
    const std::pair key(kind, id.text());
    if (const auto found = loaded_.find(key); found != loaded_.end()) return found->second.document;
    const auto rows = run("SELECT body FROM documents WHERE kind = ? AND id = ?", {kind, key.second});
    if (rows.empty()) return {};
    ++documentsRead_;
    Record document = Record::parse(rows.front());
    if (document.absent()) fail("the document " + kind + " " + key.second + " is damaged");
    loaded_[key] = {document, rows.front()};
    return document;
}

Record Store::open(const std::string& kind, const Record& id) {
    run("INSERT OR IGNORE INTO documents VALUES (?, ?, '{}')", {kind, id.text()});
    return find(kind, id).orElse(Record::map());
}

Record Store::create(const std::string& kind) {
    const int id = nextNumber(kind);
    Record document = open(kind, id);
    document.set("id", id);
    return document;
}

std::vector<Record> Store::all(const std::string& kind) {
    std::vector<Record> documents;
    for (const std::string& id : run("SELECT id FROM documents WHERE kind = ? ORDER BY rowid", {kind}))
        documents.push_back(find(kind, id));
    return documents;
}

std::vector<Record> Store::findBy(const std::string& kind, std::string_view field, std::string_view text) {
    const IndexedField* indexed = indexedField(field);
    if (!indexed) {
        fail(fmt::format("no index of {}", field));
        return {};
    }
    // The database holds the documents as the last commit left them; those read since may have changed.
    std::vector<Record> found = loadedWhere(kind, indexed->path, text);
    const std::string sql =
        fmt::format("SELECT id FROM documents WHERE kind = ? AND {} = ?", fieldExpression(indexed->path));
    for (const std::string& id : run(sql.c_str(), {kind, text}))
        if (!loaded_.contains({kind, id})) found.push_back(find(kind, id));
    std::ranges::stable_sort(found, {}, [](const Record& document) { return document["id"].integer64(); });
    return found;
}

std::vector<Record> Store::highestBy(const std::string& kind, std::string_view field, std::string_view text,
                                     std::string_view rank, std::size_t count) {
    const RankedField* ranked = rankedField(field, rank);
    if (!ranked) {
        fail(fmt::format("no index of {} by {}", field, rank));
        return {};
    }
    std::vector<Record> found = loadedWhere(kind, ranked->field.path, text);
    // Those read in this transaction stand in the database as they were, and may take places in its ranking that
    // are theirs no longer: the rest fill at most as many places as there are, and as many more as those hold.
    const std::string sql =
        fmt::format("SELECT id FROM documents WHERE kind = ? AND {} = ? ORDER BY {} DESC LIMIT {}",
                    fieldExpression(ranked->field.path), rankExpression(ranked->rank.path), count + loaded_.size());
    for (const std::string& id : run(sql.c_str(), {kind, text}))
        if (!loaded_.contains({kind, id})) found.push_back(find(kind, id));
    const auto rankOf = [&](const Record& document) {
        const Record value = valueAt(document, ranked->rank.path);
        return std::pair(value.present(), value.number());
    };
    std::ranges::stable_sort(found, std::greater{}, rankOf);
    if (found.size() > count) found.resize(count);
    return found;
}

std::vector<Record> Store::loadedWhere(const std::string& kind, std::string_view path, std::string_view text) const {
    std::vector<Record> found;
    for (const auto& [key, loaded] : loaded_)
        if (key.first == kind && fieldText(valueAt(loaded.document, path)) == text) found.push_back(loaded.document);
    return found;
}

void Store::remove(const std::string& kind, const Record& id) {
    loaded_.erase({kind, id.text()});
    run("DELETE FROM documents WHERE kind = ? AND id = ?", {kind, id.text()});
}

int Store::nextNumber(const std::string& counter) {
    Record document = open("counter", counter);
    const int number = document["last"].integer() + 1;
    document.set("last", number);
    return number;
}

std::optional<std::string> Store::keptReply(const ReplyKey& key) {
    const auto rows = run("SELECT body FROM replies WHERE sender = ? AND serial = ?",
                          {senderKey(key.uid, key.device), shortHash(key.serial)});
    if (rows.empty()) return std::nullopt;
    return rows.front();
}

bool Store::servedBefore(const ReplyKey& key) {
    if (!run("SELECT 1 FROM sends WHERE sender = ? AND serial = ?",
             {senderKey(key.uid, key.device), shortHash(key.serial)})
             .empty())
        return true;
    if (!formerServed_) return false;
    const std::string former = formerServedKey(key);
    return !run("SELECT 1 FROM served WHERE key = ?", {Argument::bytes(former)}).empty();
}

void Store::begin() {
    error_.clear();
    changesBefore_ = sqlite3_total_changes(database_);
    run("BEGIN IMMEDIATE");
}

bool Store::commit(const std::optional<KeptReply>& reply) {
    for (const auto& [key, loaded] : std::exchange(loaded_, {}))
        if (const std::string body = loaded.document.json(); body != loaded.stored)
            run("UPDATE documents SET body = ? WHERE kind = ? AND id = ?", {body, key.first, key.second});
    if (reply && sqlite3_total_changes(database_) != changesBefore_) {
        // Numbered by the device's own count of changes, and forgotten by it alone: however its clock or another's
        // jumps, a send stays served until the device has made that many changes since. The newest of its kept
        // replies holds the count; a device whose replies have all gone with an older version has its sends' count.
        const std::int64_t sender = senderKey(reply->key.uid, reply->key.device);
        const std::int64_t serial = shortHash(reply->key.serial);
        const auto counted = run("SELECT coalesce((SELECT max(number) FROM replies WHERE sender = ?1), "
                                 "(SELECT max(number) FROM sends WHERE sender = ?1), 0) + 1",
                                 {sender});
        const std::int64_t number = counted.empty() ? 0 : std::stoll(counted.front());
        run("INSERT OR REPLACE INTO replies VALUES (?, ?, ?, ?, ?)",
            {sender, serial, number, reply->at, std::string_view(reply->body)});
        // The primary key leads with the sender, so this reads only the device's few rows.
        run("DELETE FROM replies WHERE sender = ? AND number <= ?", {sender, number - repliesPerDevice});
        run("INSERT OR REPLACE INTO sends VALUES (?, ?, ?)", {sender, serial, number});
        if (number % forgottenTogether == 0)
            run("DELETE FROM sends WHERE sender = ? AND number <= ?", {sender, number - servedPerDevice});
    }
    run("COMMIT");
    if (!error_.empty()) rollBack();
    return error_.empty();
}

void Store::rollBack() {
    loaded_.clear();
    sqlite3_exec(database_, "ROLLBACK", nullptr, nullptr, nullptr);
}

std::vector<std::string> Store::run(const char* sql, std::initializer_list<Argument> arguments) {
    // SQLite may have ended the transaction at the failure, and a later statement would then stand by itself.
    if (!error_.empty()) return {};
    std::vector<std::string> rows;
    sqlite3_stmt* statement = nullptr;
    int status = sqlite3_prepare_v2(database_, sql, -1, &statement, nullptr);
    if (status == SQLITE_OK) {
        int place = 0;
        for (const Argument& argument : arguments) {
            const auto size = static_cast<int>(argument.value.size());
            if (argument.kind == Argument::Kind::Number)
                sqlite3_bind_int64(statement, ++place, argument.number);
            else if (argument.kind == Argument::Kind::Bytes)
                sqlite3_bind_blob(statement, ++place, argument.value.data(), size, SQLITE_STATIC);
            else
                sqlite3_bind_text(statement, ++place, argument.value.data(), size, SQLITE_STATIC);
        }
        while ((status = sqlite3_step(statement)) == SQLITE_ROW) {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
            rows.emplace_back(text, text + sqlite3_column_bytes(statement, 0));
        }
    }
    if (status != SQLITE_DONE) fail(sqlite3_errmsg(database_));
    sqlite3_finalize(statement);
    return rows;
}

void Store::fail(std::string reason) {
    if (error_.empty()) error_ = std::move(reason);
}

} // namespace torva::server
