/*
 * Builds SQL from table shapes, conditions and records, and runs it on one SQLite connection.
 * Column names from callers are checked against the table's shape before they enter the text,
 * while values are bound to placeholders in the order in which the text lists them. The handle
 * caches prepared statements by their text, so texts that differ only in their bound values share
 * one. Failures come back as false, null or an empty optional.
 */
#include "platform/database.hpp"

#include "platform/log.hpp"

#include <fmt/format.h>
#include <sqlite3.h>

#include <cmath>
#include <unordered_map>

namespace torva::db {
namespace {

/// A name that a table's shape holds, quoted as an identifier.
std::string identifier(std::string_view name) {
    // Quoting lets a column bear the name of an SQL keyword. The name itself goes in unchanged, so
    // it must hold no double quote.
    std::string quoted;
    quoted.reserve(name.size() + 2);
    quoted += '"';
    quoted += name;
    quoted += '"';
    return quoted;
}

const char* kindName(Kind kind) {
    switch (kind) {
    case Kind::Integer: return "INTEGER";
    case Kind::Real: return "REAL";
    case Kind::Text: return "TEXT";
    }
    return "TEXT";
}

/// A default clause from a value that the program wrote itself.
std::string defaultClause(const Record& fallback) {
    if (fallback.absent()) return {};
    if (fallback.isNumber()) return fmt::format(" DEFAULT {}", fallback.text());
    std::string text = fallback.text();
    std::string escaped;
    // Inside an SQL string a quote is written twice: it's becomes 'it''s'. The value stands in the
    // text because a default clause takes no placeholder.
    for (const char c : text)
        escaped += c == '\'' ? std::string("''") : std::string(1, c);
    return fmt::format(" DEFAULT '{}'", escaped);
}

const char* comparison(Condition::Test test) {
    switch (test) {
    case Condition::Test::Equal: return "=";
    case Condition::Test::Above: return ">";
    case Condition::Test::Below: return "<";
    case Condition::Test::AtLeast: return ">=";
    case Condition::Test::Like: return "LIKE";
    // `whereClause` writes this test as a call of `instr` and does not ask for an operator.
    case Condition::Test::Contains: return "";
    }
    return "=";
}

/// Appends a WHERE clause's terms for the conditions to `sql`; false when one names a column that the table lacks.
bool whereClause(const Table& table, const std::vector<Condition>& conditions, std::string& sql,
                 std::vector<Record>& values) {
    // Conditions at one level are joined by AND. The values are appended in step with the
    // placeholders, so the caller's earlier values must already be in the list. After a false the
    // text is left half written and must be dropped.
    bool first = true;
    for (const Condition& condition : conditions) {
        if (!first) sql += " AND ";
        first = false;
        // A condition with alternatives stands for them alone; its own column and test are not
        // looked at. Groups {a = 1, b > 2} and {c = 3} become (("a" = ? AND "b" > ?) OR ("c" =
        // ?)).
        if (!condition.either.empty()) {
            sql += '(';
            for (std::size_t group = 0; group < condition.either.size(); ++group) {
                if (group > 0) sql += " OR ";
                const std::size_t start = sql.size();
                sql += '(';
                if (!whereClause(table, condition.either[group], sql, values)) return false;
                // An empty group added nothing after its bracket. It sets no condition, so the
                // bracket is replaced by 1, which is true, and not left as "()", which SQLite
                // refuses.
                if (sql.size() == start + 1)
                    sql.replace(start, 1, "1");
                else
                    sql += ')';
            }
            sql += ')';
            continue;
        }
        if (!table.has(condition.column)) return false;
        // Unlike LIKE, `instr` gives % and _ no special meaning and heeds upper and lower case.
        // The value is bound as text, so a number is sought by its digits.
        if (condition.test == Condition::Test::Contains) {
            sql += "instr(";
            sql += identifier(condition.column);
            sql += ", ?) > 0";
            values.emplace_back(condition.value.text());
        } else {
            sql += identifier(condition.column);
            sql += ' ';
            sql += comparison(condition.test);
            sql += " ?";
            values.push_back(condition.value);
        }
    }
    return true;
}

Record columnValue(sqlite3_stmt* statement, int column) {
    switch (sqlite3_column_type(statement, column)) {
    case SQLITE_INTEGER: return sqlite3_column_int64(statement, column);
    case SQLITE_FLOAT: return sqlite3_column_double(statement, column);
    case SQLITE_NULL: return {};
    default: {
        // The text is fetched before its length, the order SQLite advises, since the fetch may
        // convert the value. It is copied with that length because the pointer does not outlast
        // the next step; zero bytes within it survive.
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
        return std::string(text, text + sqlite3_column_bytes(statement, column));
    }
    }
}

} // namespace

const Column* Table::find(std::string_view column) const {
    for (const Column& known : columns)
        if (known.name == column) return &known;
    return nullptr;
}

Table Table::renamed(std::string newName) const {
    Table copy = *this;
    copy.name = std::move(newName);
    return copy;
}

struct Database::Handle {
    sqlite3* connection = nullptr;
    /// Prepared once for each statement text.
    std::unordered_map<std::string, sqlite3_stmt*> prepared;

    ~Handle() {
        // SQLite refuses to close a connection that still has unfinalized statements.
        for (auto& [sql, statement] : prepared)
            sqlite3_finalize(statement);
        sqlite3_close(connection);
    }

    /// A statement ready to bind, or null when the database refuses its text.
    sqlite3_stmt* statement(const std::string& sql) {
        // A cached statement is reset and cleared, so nothing from an earlier run stays bound. For
        // the same reason an `onRow` must not run the very text whose rows it is being given: that
        // would restart the outer statement.
        if (const auto found = prepared.find(sql); found != prepared.end()) {
            sqlite3_reset(found->second);
            sqlite3_clear_bindings(found->second);
            return found->second;
        }
        sqlite3_stmt* made = nullptr;
        if (sqlite3_prepare_v2(connection, sql.c_str(), static_cast<int>(sql.size()), &made, nullptr) != SQLITE_OK) {
            // A refused text is not cached, so the next call with it tries and reports again.
            print(fmt::format("database: {}", sqlite3_errmsg(connection)));
            return nullptr;
        }
        return prepared[sql] = made;
    }

    bool bind(sqlite3_stmt* statement, int place, const Record& value) {
        if (value.isBool()) return sqlite3_bind_int(statement, place, value.is(1) ? 1 : 0) == SQLITE_OK;
        if (value.isNumber()) {
            const double number = value.number();
            // Whole numbers are stored as integers, so 3.0 goes in as 3 and 2.5 as a real. The
            // limit lies just below 2 to the power of 53, up to which a double holds whole numbers
            // exactly, and it keeps the cast within range.
            if (std::trunc(number) == number && std::abs(number) < 9.0e15)
                return sqlite3_bind_int64(statement, place, static_cast<sqlite3_int64>(number)) == SQLITE_OK;
            return sqlite3_bind_double(statement, place, number) == SQLITE_OK;
        }
        if (value.isText()) {
            const std::string text = value.text();
            // SQLITE_TRANSIENT makes SQLite copy the text, as the local string is gone before the
            // statement is stepped.
            return sqlite3_bind_text(statement, place, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT) ==
                   SQLITE_OK;
        }
        // Lists and maps are stored as JSON. `select` gives them back as plain text, so the reader
        // has to parse them.
        if (value.isCollection()) {
            const std::string text = value.json();
            return sqlite3_bind_text(statement, place, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT) ==
                   SQLITE_OK;
        }
        return sqlite3_bind_null(statement, place) == SQLITE_OK;
    }

    /// Runs the statement with the values bound in order, handing each row to `onRow`; false when refused.
    template <class OnRow>
    bool run(const std::string& sql, const std::vector<Record>& values, OnRow onRow) {
        sqlite3_stmt* prepared = statement(sql);
        if (prepared == nullptr) return false;
        // SQLite counts placeholders from 1.
        for (std::size_t i = 0; i < values.size(); ++i)
            if (!bind(prepared, static_cast<int>(i) + 1, values[i])) return false;
        int status = SQLITE_ROW;
        // Rows are handed over as they come, so when a later step fails `onRow` has already seen
        // the earlier ones.
        while ((status = sqlite3_step(prepared)) == SQLITE_ROW)
            onRow(prepared);
        sqlite3_reset(prepared);
        if (status != SQLITE_DONE) print(fmt::format("database: {}", sqlite3_errmsg(connection)));
        return status == SQLITE_DONE;
    }

    bool run(const std::string& sql, const std::vector<Record>& values = {}) {
        return run(sql, values, [](sqlite3_stmt*) {});
    }

    /// Binds the row's fields of those columns, in order, to the prepared insert and steps it; false when refused.
    bool insertRow(sqlite3_stmt* insert, const std::vector<std::string>& columns, const Record& row) {
        // A field bound as NULL does not get the column's default, which SQLite applies just to
        // columns that the insert leaves out. In an integer primary key, NULL makes SQLite choose
        // the number.
        bool bound = true;
        for (std::size_t i = 0; i < columns.size() && bound; ++i)
            bound = bind(insert, static_cast<int>(i) + 1, row[columns[i]]);
        // A failed bind takes the same way out as a failed step, so the statement is reset and
        // cleared for the next row in either case.
        const int status = bound ? sqlite3_step(insert) : SQLITE_MISUSE;
        sqlite3_reset(insert);
        sqlite3_clear_bindings(insert);
        if (status != SQLITE_DONE) print(fmt::format("database: {}", sqlite3_errmsg(connection)));
        return status == SQLITE_DONE;
    }
};

Database::Database(std::unique_ptr<Handle> handle) : handle_(std::move(handle)) {}

Database::~Database() = default;

std::unique_ptr<Database> Database::open(const std::filesystem::path& file) {
    auto handle = std::make_unique<Handle>();
    // Without a path the database lives in memory and is gone once it is closed.
    const std::string name = file.empty() ? std::string(":memory:") : file.string();
    if (sqlite3_open(name.c_str(), &handle->connection) != SQLITE_OK) {
        print(fmt::format("database: cannot open {}", name));
        return nullptr;
    }
    // The program alone opens its file, so it keeps the lock from the first statement on rather than taking and
    // giving it back around each one.
    if (!file.empty()) handle->run("PRAGMA locking_mode = EXCLUSIVE");
    return std::unique_ptr<Database>(new Database(std::move(handle)));
}

bool Database::sound() {
    // The check answers with the single row "ok", or with rows that describe the damage. A check
    // that could not run counts as a failure too.
    bool whole = false;
    const bool checked = handle_->run("PRAGMA quick_check", {}, [&](sqlite3_stmt* statement) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
        whole = text != nullptr && std::string_view(text) == "ok";
    });
    return checked && whole;
}

bool Database::exists(const Table& table) {
    bool found = false;
    // The name is a value here and not an identifier, so it is bound. A failed query also reads as
    // a missing table.
    handle_->run("SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = ?", {table.name},
                 [&](sqlite3_stmt*) { found = true; });
    return found;
}

bool Database::create(const Table& table) {
    std::vector<std::string> columns;
    for (const Column& column : table.columns) {
        std::string line = fmt::format("{} {}", identifier(column.name), kindName(column.kind));
        // SQLite accepts AUTOINCREMENT just for an INTEGER primary key, so a numbered table needs
        // a key of that kind.
        if (column.name == table.key) line += table.numbered ? " PRIMARY KEY AUTOINCREMENT" : " PRIMARY KEY";
        columns.push_back(line + defaultClause(column.fallback));
    }
    // A table that already has this name is left as it is, even with other columns, and the call
    // still succeeds.
    return handle_->run(
        fmt::format("CREATE TABLE IF NOT EXISTS {} ({})", identifier(table.name), fmt::join(columns, ", ")));
}

bool Database::drop(const Table& table) {
    return handle_->run(fmt::format("DROP TABLE IF EXISTS {}", identifier(table.name)));
}

bool Database::clear(const Table& table) {
    // The table stays, and a numbered one goes on counting from where it was; `drop` also forgets
    // the count.
    return handle_->run(fmt::format("DELETE FROM {}", identifier(table.name)));
}

// Gives nothing for an unknown column or a refused statement, but an empty list when no row
// matches. A full text reads SELECT "a", "b" FROM "t" WHERE "a" >= ? ORDER BY "b" ASC LIMIT ?.
std::optional<std::vector<Record>> Database::select(const Table& table, const Selection& selection) {
    std::string sql = "SELECT ";
    sql.reserve(160);
    for (const std::string& column : selection.columns) {
        if (!table.has(column)) return std::nullopt;
        // Compares addresses and not names, so a column asked for twice still gets its comma.
        if (&column != &selection.columns.front()) sql += ", ";
        sql += identifier(column);
    }
    if (selection.columns.empty()) sql += '*';
    sql += " FROM ";
    sql += identifier(table.name);
    std::vector<Record> values;
    if (!selection.conditions.empty()) {
        sql += " WHERE ";
        if (!whereClause(table, selection.conditions, sql, values)) return std::nullopt;
    }
    if (!selection.ascendingBy.empty()) {
        if (!table.has(selection.ascendingBy)) return std::nullopt;
        sql += " ORDER BY ";
        sql += identifier(selection.ascendingBy);
        sql += " ASC";
    }
    // A limit of 0 or less means no limit. Being bound, it leaves the text the same for different
    // limits, and its value comes last, as its placeholder does.
    if (selection.limit > 0) {
        sql += " LIMIT ?";
        values.emplace_back(selection.limit);
    }
    std::vector<Record> rows;
    const bool ran = handle_->run(sql, values, [&](sqlite3_stmt* statement) {
        Record row = Record::map();
        // NULL columns are left out of the row, so they read as fields that were not set.
        for (int column = 0, count = sqlite3_column_count(statement); column < count; ++column)
            if (sqlite3_column_type(statement, column) != SQLITE_NULL)
                row.set(sqlite3_column_name(statement, column), columnValue(statement, column));
        rows.push_back(row);
    });
    if (!ran) return std::nullopt;
    return rows;
}

bool Database::insert(const Table& table, const std::vector<std::string>& columns, const std::vector<Record>& rows) {
    // Without this an empty list would still prepare a statement; it succeeds before the columns
    // are looked at.
    if (rows.empty()) return true;
    std::vector<std::string> names;
    for (const std::string& column : columns) {
        if (!table.has(column)) return false;
        names.push_back(identifier(column));
    }
    // One row a statement, prepared once and stepped for each row: the cheapest way into SQLite.
    sqlite3_stmt* statement = handle_->statement(
        fmt::format("INSERT INTO {} ({}) VALUES ({})", identifier(table.name), fmt::join(names, ", "),
                    fmt::join(std::vector<std::string>(columns.size(), "?"), ", ")));
    if (statement == nullptr) return false;
    // Several rows go in together or not at all.
    const bool several = rows.size() > 1;
    // A savepoint also works inside an open `Transaction`, where a second BEGIN would be refused.
    if (several && !handle_->run("SAVEPOINT insertRows")) return false;
    for (const Record& row : rows) {
        if (handle_->insertRow(statement, columns, row)) continue;
        // Rolling back to a savepoint leaves it open, so it must be released as well. If the
        // second of three rows is refused, the first is undone and the third is not tried.
        if (several) {
            handle_->run("ROLLBACK TO insertRows");
            handle_->run("RELEASE insertRows");
        }
        return false;
    }
    // Outside a transaction this release is what commits the rows.
    return !several || handle_->run("RELEASE insertRows");
}

std::optional<int> Database::update(const Table& table, const Record& values, const std::vector<Condition>& where) {
    std::vector<std::string> settings;
    std::vector<Record> bound;
    for (const auto& [field, value] : values.entries()) {
        // Unknown fields are skipped here, so a record with more fields than the table can be
        // passed whole; an unknown column in a condition makes the call fail.
        if (!table.has(field)) continue;
        settings.push_back(fmt::format("{} = ?", identifier(field)));
        bound.push_back(value);
    }
    // With no field left to set, nothing is run and no row counts as changed.
    if (settings.empty()) return 0;
    std::string sql = fmt::format("UPDATE {} SET {}", identifier(table.name), fmt::join(settings, ", "));
    // Without conditions the whole table is updated. Their values follow those of the SET part, as
    // their placeholders do.
    if (!where.empty()) {
        sql += " WHERE ";
        if (!whereClause(table, where, sql, bound)) return std::nullopt;
    }
    if (!handle_->run(sql, bound)) return std::nullopt;
    // SQLite counts the rows that matched, even those that already held the same values.
    return sqlite3_changes(handle_->connection);
}

std::int64_t Database::lastNumber() const {
    // Belongs to the connection and not to one table, so it must be read before another insert; 0
    // when there has been none.
    return sqlite3_last_insert_rowid(handle_->connection);
}

Database::Transaction::Transaction(Database& database) : database_(database) {
    // SQLite refuses BEGIN inside an open transaction. An inner one therefore stays closed: its
    // `commit` gives false and its end does not roll back the outer one.
    open_ = database_.handle_->run("BEGIN");
}

Database::Transaction::~Transaction() {
    // Leaving the scope without a `commit`, by an early return or an exception, undoes the
    // changes.
    if (open_) database_.handle_->run("ROLLBACK");
}

bool Database::Transaction::commit() {
    if (!open_) return false;
    open_ = false;
    return database_.handle_->run("COMMIT");
}

} // namespace torva::db
