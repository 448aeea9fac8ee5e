#include "localserver/frame/store.hpp"

#include <fmt/format.h>
#include <sodium.h>
#include <sqlite3.h>

#include <algorithm>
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
/// How many of a device's latest served sends are remembered, counted by the device's own changes, which no clock
/// moves. A player's busiest day, a new player's tutorial and every screen after it, sends under 600 changes, and a
/// resend comes within seconds or at the next start of the game: this is weeks of play, which a device keeps in some
/// 600 KB however long it plays.
constexpr int servedPerDevice = 10'000;
/// Long enough that no two devices are likely to share one, nor two of the serials that a device's count remembers.
constexpr std::size_t servedKeyBytes = 8;

/// A short hash of the text, so that what is kept of a send takes little room whatever its sender chose to send.
std::string shortHash(std::string_view text) {
    std::string hash(crypto_generichash_BYTES_MIN, '\0');
    crypto_generichash(reinterpret_cast<unsigned char*>(hash.data()), hash.size(),
                       reinterpret_cast<const unsigned char*>(text.data()), text.size(), nullptr, 0);
    hash.resize(servedKeyBytes);
    return hash;
}

/// Who sent a send, in the table of served sends: its account and device.
std::string senderKey(const Store::ReplyKey& key) {
    return shortHash(fmt::format("{}\n{}", key.uid, key.device));
}

/// How a database of an older version named a served send: a hash of its account, device and serial.
std::string formerServedKey(const Store::ReplyKey& key) {
    const std::string named = fmt::format("{}\n{}\n{}", key.uid, key.device, key.serial);
    std::string hash(16, '\0');
    crypto_generichash(reinterpret_cast<unsigned char*>(hash.data()), hash.size(),
                       reinterpret_cast<const unsigned char*>(named.data()), named.size(), nullptr, 0);
    return hash;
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
    run("CREATE TABLE IF NOT EXISTS replies (uid TEXT, device TEXT, serial TEXT, body TEXT NOT NULL, "
        "at INTEGER NOT NULL, PRIMARY KEY (uid, device, serial))");
    run("DROP INDEX IF EXISTS replies_by_age");
    // A device's served sends in the order of its changes, and by their serial.
    run("CREATE TABLE IF NOT EXISTS sends (sender BLOB, number INTEGER, serial BLOB NOT NULL, "
        "PRIMARY KEY (sender, number)) WITHOUT ROWID");
    run("CREATE INDEX IF NOT EXISTS sends_by_serial ON sends (sender, serial)");
    // A database of an older version keeps the sends that it had served, and takes no more.
    formerServed_ = !run("SELECT 1 FROM sqlite_schema WHERE type = 'table' AND name = 'served'").empty();
    run("DROP INDEX IF EXISTS served_by_age");
    // An index that a database of an older version lacks is made from the documents that it holds.
    for (const IndexedField& field : indexedFields)
        run(fmt::format("CREATE INDEX IF NOT EXISTS documents_by_{} ON documents (kind, {})", field.name,
                        fieldExpression(field.path))
                .c_str());
    for (const auto& [field, rank] : rankedFields)
        run(fmt::format("CREATE INDEX IF NOT EXISTS documents_by_{}_and_{} ON documents (kind, {}, {})", field.name,
                        rank.name, fieldExpression(field.path), rankExpression(rank.path))
                .c_str());
}

Store::~Store() {
    sqlite3_close(database_);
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
    const auto rows = run("SELECT body FROM replies WHERE uid = ? AND device = ? AND serial = ?",
                          {std::to_string(key.uid), key.device, key.serial});
    if (rows.empty()) return std::nullopt;
    return rows.front();
}

bool Store::servedBefore(const ReplyKey& key) {
    const std::string sender = senderKey(key);
    const std::string serial = shortHash(key.serial);
    if (!run("SELECT 1 FROM sends WHERE sender = ? AND serial = ?", {Argument::bytes(sender), Argument::bytes(serial)})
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
        const std::string at = std::to_string(reply->at);
        const std::string uid = std::to_string(reply->key.uid);
        run("INSERT OR REPLACE INTO replies VALUES (?, ?, ?, ?, ?)",
            {uid, reply->key.device, reply->key.serial, reply->body, at});
        // The primary key's index leads with the account and the device, so this reads only the device's few rows; a
        // row's number grows with every insert, so the highest are its latest.
        run("DELETE FROM replies WHERE uid = ?1 AND device = ?2 AND rowid NOT IN "
            "(SELECT rowid FROM replies WHERE uid = ?1 AND device = ?2 ORDER BY rowid DESC LIMIT ?3)",
            {uid, reply->key.device, std::to_string(repliesPerDevice)});
        // Numbered by the device's own count of changes, and forgotten by it alone: however its clock or another's
        // jumps, a send stays served until the device has made that many changes since.
        const std::string sender = senderKey(reply->key);
        const std::string serial = shortHash(reply->key.serial);
        run("INSERT INTO sends SELECT ?1, coalesce(max(number), 0) + 1, ?2 FROM sends WHERE sender = ?1",
            {Argument::bytes(sender), Argument::bytes(serial)});
        run("DELETE FROM sends WHERE sender = ?1 AND number <= (SELECT max(number) FROM sends WHERE sender = ?1) - ?2",
            {Argument::bytes(sender), std::to_string(servedPerDevice)});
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
            if (argument.blob)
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
