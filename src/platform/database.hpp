#pragma once

#include "base/record.hpp"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// A local SQLite database of tables that the program itself describes. Statements are made here from a table's
/// known shape: a table or column name that the shape does not hold refuses the statement, and every value is bound,
/// so nothing read from outside can change what a statement does.
namespace torva::db {

enum class Kind { Integer, Real, Text };

struct Column {
    std::string name;
    Kind kind = Kind::Integer;
    /// What a row that leaves the column out holds; absent for NULL.
    Record fallback;
};

struct Table {
    std::string name;
    std::vector<Column> columns;
    /// The unique key, or empty for none. When `numbered`, a row that leaves it out gets the next number.
    std::string key;
    bool numbered = false;

    [[nodiscard]] const Column* find(std::string_view column) const;
    [[nodiscard]] bool has(std::string_view column) const { return find(column) != nullptr; }
    /// The same shape under another name: a table's language variant.
    [[nodiscard]] Table renamed(std::string name) const;
};

struct Condition {
    enum class Test {
        Equal,
        Above,
        Below,
        AtLeast,
        Like,     ///< The database's pattern rules: "%" and "_".
        Contains, ///< The column's text holds the value's text.
    };

    std::string column;
    Record value;
    Test test = Test::Equal;
    /// When not empty, the condition holds where all the conditions of one of these groups hold, and the test above
    /// is not made: "no from 100 to 199, or from 300 on".
    std::vector<std::vector<Condition>> either;
};

struct Selection {
    /// Empty for every column.
    std::vector<std::string> columns;
    /// All must hold.
    std::vector<Condition> conditions;
    /// 0 for none.
    int limit = 0;
    std::string ascendingBy;
};

/// Rows are records keyed by column name, whole numbers as numbers and texts as texts; a NULL is left out.
class Database {
public:
    /// An empty path keeps the database in memory. Null when the file cannot be opened.
    [[nodiscard]] static std::unique_ptr<Database> open(const std::filesystem::path& file);
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    /// Whether the file reads as a whole database: false for one that has been damaged or holds something else.
    [[nodiscard]] bool sound();

    [[nodiscard]] bool exists(const Table& table);
    /// Makes the table when it does not exist yet.
    bool create(const Table& table);
    bool drop(const Table& table);
    /// Removes every row.
    bool clear(const Table& table);

    /// Empty when the database refuses the selection, or when it names a column that the table lacks.
    [[nodiscard]] std::optional<std::vector<Record>> select(const Table& table, const Selection& selection);
    /// Inserts the rows, each column from the row's field of that name; a field that a row lacks is
    /// stored as NULL. False, with nothing inserted, when the database refuses any row.
    bool insert(const Table& table, const std::vector<std::string>& columns, const std::vector<Record>& rows);
    /// Sets the fields of `values` that are columns in every row where the conditions hold; the other fields are left
    /// out. Gives the number of rows changed, or empty when refused.
    std::optional<int> update(const Table& table, const Record& values, const std::vector<Condition>& where);
    /// The key of the row that the last insert numbered.
    [[nodiscard]] std::int64_t lastNumber() const;

    /// Changes made while it lives count only once `commit` is called; otherwise they are undone at its end.
    class Transaction {
    public:
        explicit Transaction(Database& database);
        ~Transaction();
        Transaction(const Transaction&) = delete;
        Transaction& operator=(const Transaction&) = delete;
        bool commit();

    private:
        Database& database_;
        bool open_ = false;
    };

private:
    struct Handle;
    explicit Database(std::unique_ptr<Handle> handle);
    std::unique_ptr<Handle> handle_;
};

} // namespace torva::db
