#include "core/local_database.hpp"

#include "core/saved_files.hpp"

namespace torva {

std::vector<Record> selectLocalRows(const LocalQuery& query) {
    return upcalls<LocalDatabase>().select(query);
}

Record findLocalRow(LocalQuery query) {
    query.limit = 1;
    const auto rows = selectLocalRows(query);
    return rows.empty() ? Record() : rows.front();
}

Record builtDataLoad(std::string_view key) {
    const Record row =
        findLocalRow({.table = "builtData", .conditions = {{"fileKey", key, LocalCondition::Test::Like}}});
    // The numbered maps of motion data need no rebuilding: a record reads the key "3" by the number 3 as well.
    if (row.present()) return Record::parse(row["data"].text());
    return loadSavedRecord(std::string(key) + ".json", Folder::Resources);
}

} // namespace torva
