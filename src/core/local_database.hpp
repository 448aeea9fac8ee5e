#pragma once

#include "base/record.hpp"
#include "core/upcalls.hpp"

/// The way to the earlier generation's local database. It finds no row until that generation answers the upcall.
namespace torva {

struct LocalCondition {
    enum class Test { Equal, Above, Below, AtLeast, Like };

    std::string column;
    Record value;
    Test test = Test::Equal;
};

struct LocalQuery {
    std::string table;
    std::vector<LocalCondition> conditions; ///< All must hold.
    int limit = 0;                          ///< 0 for none.
    std::string ascendingBy;
};

struct LocalDatabase {
    Upcall<std::vector<Record>(const LocalQuery&)> select;
};

[[nodiscard]] std::vector<Record> getDBdataSQLite(const LocalQuery& query);
/// The first row that matches; absent when there is none.
[[nodiscard]] Record findLocalRow(LocalQuery query);

/// Prepared data by key: from the table "builtData", or else from the resource "<key>.json".
[[nodiscard]] Record builtDataLoad(std::string_view key);

} // namespace torva
