/*
 * Runs the live sort window on a choice kept as an earlier-style record, translating between that
 * record and `SortSettings` both ways. `choiceRecord` writes the fields and `settingsOf` reads
 * them back, so a field renamed in one must be renamed in the other. Scenes can also take the
 * record from `readSortChoice` and sort with `applySortChoice`, without a window.
 */
#include "old/common/sort_window.hpp"

#include "core/saved_files.hpp"
#include "scenes/common/units/sort_window.hpp"

namespace torva::old {
namespace {

/// The live window's rows, narrowed to the portrait screen.
constexpr int portraitColumns = 4;
constexpr double portraitHalfWidth = 215;

std::string choiceFile(ListKind kind) {
    return perServer("sort_data_" + std::string(listKindName(kind)));
}

// The fixed "no" key stands in for a kind whose sort data lists no keys.
SortKey firstKey(ListKind kind) {
    const SortData data = getSortData(kind);
    return data.sort.empty() ? SortKey{"ID", "no", ""} : data.sort.front();
}

/// The kinds that list power first begin with the strongest.
SortOrder defaultOrder(ListKind kind) {
    return kind == ListKind::Partner || kind == ListKind::Chara ? SortOrder::Descending : SortOrder::Ascending;
}

/// For each filter group, the numbers that the player switched off.
Record filterRecord(ListKind kind, const FilterState& filter) {
    // With entries 1, 2 and 3 and only 2 switched off, the group's list is [2]; a group with all
    // entries on still gets an empty list.
    Record record = Record::map();
    for (const FilterGroup& group : getSortData(kind).filter) {
        Record off = Record::list();
        for (const FilterEntry& entry : group.list)
            if (!filter.isOn(group, entry.no)) off.push(entry.no);
        record.set(group.type, off);
    }
    return record;
}

FilterState filterState(ListKind kind, const Record& record) {
    FilterState filter;
    // Walks the kind's own groups, so a saved group that the sort data doesn't list is ignored.
    for (const FilterGroup& group : getSortData(kind).filter)
        for (const Record& no : record[group.type].values())
            filter.set(group, no.integer(), false);
    return filter;
}

Record choiceRecord(ListKind kind, const SortSettings& settings) {
    return Record::map({{"sortKey", settings.key.type},
                        {"sortKeyName", settings.key.name},
                        {"sortChild", settings.key.child},
                        {"order", sortOrderName(settings.order)},
                        {"filter", filterRecord(kind, settings.filter)},
                        {"is_filter", settings.filter.active() ? 1 : 0}});
}

// An empty key type falls back to the kind's first key. `is_filter` isn't read here: the filter is
// rebuilt from the switched-off numbers alone.
SortSettings settingsOf(ListKind kind, const Record& choice) {
    SortKey key{choice["sortKeyName"].text(), choice["sortKey"].text(), choice["sortChild"].text()};
    if (key.type.empty()) key = firstKey(kind);
    return {.key = key, .order = sortOrderNamed(choice["order"].text()), .filter = filterState(kind, choice["filter"])};
}

} // namespace

Record readSortChoice(ListKind kind) {
    const Record saved = loadSavedRecord(choiceFile(kind));
    // A saved record without a `sortKey` is passed over as a whole, its order and filter included.
    if (saved.isMap() && saved["sortKey"].present()) return saved;
    return choiceRecord(kind, {.key = firstKey(kind), .order = defaultOrder(kind)});
}

void saveSortChoice(ListKind kind, const Record& choice) {
    saveRecord(choiceFile(kind), choice);
}

std::vector<Record> applySortChoice(std::vector<Record> list, ListKind kind, const Record& choice) {
    return settingsOf(kind, choice).apply(std::move(list), kind);
}

CheckWindow makeSortWindow(Owner owner, std::vector<Record> list, ListKind kind, OnSortChoice onChoice) {
    const SortSettings start = settingsOf(kind, readSortChoice(kind));
    // The callback stores the choice in the earlier form, hence `notSave` for the live window.
    return torva::makeSortWindow(
        owner, std::move(list), kind,
        [kind, onChoice = std::move(onChoice)](const std::vector<Record>& sorted, const SortSettings& settings) {
            const Record choice = choiceRecord(kind, settings);
            saveSortChoice(kind, choice);
            // The choice is already saved here, so a callback that reads it back gets the new one,
            // and a missing callback loses nothing.
            if (onChoice) onChoice(sorted, choice);
        },
        {.notSave = true,
         .defKey = start.key.type,
         .defOrder = start.order,
         .defFilter = start.filter,
         .columns = portraitColumns,
         .halfWidth = portraitHalfWidth});
}

} // namespace torva::old
