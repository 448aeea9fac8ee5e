#pragma once

#include "base/record.hpp"
#include "core/upcalls.hpp"
#include "platform/database.hpp"

/// The way to the earlier generation's local database. It finds no row until that generation answers the upcall.
namespace torva {

/// A condition term: a column compared with a value that is bound, never written into the statement.
using LocalCondition = db::Condition;

struct LocalQuery {
    std::string table;
    /// Empty for every column.
    std::vector<std::string> fields;
    std::vector<LocalCondition> conditions; ///< All must hold.
    int limit = 0;                          ///< 0 for none.
    std::string ascendingBy;
};

struct LocalDatabase {
    Upcall<std::vector<Record>(const LocalQuery&)> select;
};

/// The rows that match, in the database's order or the one asked for.
[[nodiscard]] std::vector<Record> selectLocalRows(const LocalQuery& query);
/// The first row that matches; absent when there is none.
[[nodiscard]] Record findLocalRow(LocalQuery query);

/// Prepared data by key: from the table "builtData", or else from the resource "<key>.json".
[[nodiscard]] Record builtDataLoad(std::string_view key);

} // namespace torva
