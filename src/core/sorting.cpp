/*
 * Sorts lists of records by a chosen key and drops those that the player's filter excludes.
 * `tableSort` first completes each record with the master rows and derived fields its kind needs,
 * then reads its sort values once into a `Standing`, sorts these and moves the records into that
 * order. The filter comes last and relies on the completed fields, so it applies only when the
 * kind of list is given.
 */
#include "core/sorting.hpp"

#include "core/game_state.hpp"
#include "core/vocabulary.hpp"
#include "platform/runtime.hpp"

#include <algorithm>
#include <array>
#include <limits>

namespace torva {
namespace {

// Must stay the same text as the ability count key in the equipment's sort data, or the count is
// never filled in.
constexpr std::string_view abilityCountKey = "sidNum";

Record fieldOf(const Record& record, std::string_view child, std::string_view key) {
    return child.empty() ? record[key] : record[child][key];
}

void fillMaster(Record& record, std::string_view table) {
    if (record["master"].absent() && record["no"].present()) record.set("master", _getMaster(table, record["no"]));
}

// Only positive ids count: 5, 0 and 12 give a count of 2 and a `topSid` of 5. With none left,
// `topSid` is absent and the record goes last among equals.
void countAbilities(Record& equip) {
    auto abilities = equip["sid"].valuesByKey();
    std::erase_if(abilities, [](const Record& ability) { return ability.number() <= 0; });
    equip.set(abilityCountKey, abilities.size());
    equip.set("topSid", abilities.empty() ? Record() : Record(abilities.front().number()));
}

void fillStatus(Record& equip) {
    if (equip["status"].present()) return;
    Record status = equip.child("status");
    for (const StatusType& kind : getStatusType(StatusGroup::Unit))
        status.set(kind.type, equip[kind.type]);
}

void complete(Record& record, ListKind kind, std::string_view key) {
    switch (kind) {
    // A master row already present is kept, so the gem table is consulted only when the item table
    // gave none.
    case ListKind::Item: fillMaster(record, "item_master"); return fillMaster(record, "gem_master");
    case ListKind::Equip:
        if (key == abilityCountKey) countAbilities(record);
        fillMaster(record, "equip_master");
        return fillStatus(record);
    case ListKind::Dinner: return fillMaster(record, "dinner_master");
    case ListKind::Fairy: return fillMaster(record, "fairy_master");
    case ListKind::Partner: return record.set("masterData", _getMaster("roles", record["no"]));
    case ListKind::Chara: return;
    }
}

/// What a record is ordered by, ascending, most weighty first. It is read once, and a record that lacks a tie-breaker
/// follows those that have it, which keeps the order consistent in a mixed list.
using Standing = std::array<double, 4>;

Standing standingOf(const Record& record, std::string_view key, SortOrder order, const SortOptions& options) {
    constexpr double last = std::numeric_limits<double>::infinity();
    // Descending order negates the value, so 30 and 20 become -30 and -20 and 30 comes first. The
    // tie-breakers are not negated and ascend in both orders.
    const double value = fieldOf(record, options.child, key).number() * (order == SortOrder::Descending ? -1 : 1);
    if (options.randomTies) return {value, record["tempRandom"].number()};
    const bool byAbility = options.child.empty() && key == abilityCountKey;
    return {value, options.secondKey.empty() ? last : record[options.secondKey].number(last),
            byAbility ? record["topSid"].number(last) : last, record["no"].number(last)};
}

void applyFilter(std::vector<Record>& records, const FilterState& filter, ListKind kind) {
    bool anyOn = false;
    for (const FilterGroup& group : getSortData(kind).filter) {
        std::vector<double> allowed;
        for (const FilterEntry& entry : group.list)
            if (filter.isOn(group, entry.no)) allowed.push_back(entry.no);
        anyOn = anyOn || !allowed.empty();
        // A group with nothing on or everything on does not restrict the list. Otherwise a record
        // must match one allowed number in every restricting group.
        if (allowed.empty() || allowed.size() == group.list.size()) continue;
        std::erase_if(records, [&](const Record& record) {
            const Record value = fieldOf(record, group.child, group.type);
            return std::ranges::none_of(allowed, [&](double no) { return value.is(no); });
        });
    }
    // When no entry is on in any group, the result is empty rather than unfiltered.
    if (!anyOn) records.clear();
}

} // namespace

std::string_view sortOrderName(SortOrder order) {
    return order == SortOrder::Descending ? "DESC" : "ASC";
}

// Any text other than "DESC", the empty one included, means ascending.
SortOrder sortOrderNamed(std::string_view name) {
    return name == "DESC" ? SortOrder::Descending : SortOrder::Ascending;
}

// Only the entries switched off are stored, so switching one on just removes it.
void FilterState::set(const FilterGroup& group, int no, bool on) {
    if (on)
        off_.erase({group.type, no});
    else
        off_.emplace(group.type, no);
}

std::vector<Record> tableSort(const Record& list, std::string_view key, SortOrder order, const SortOptions& options) {
    return tableSort(list.values(), key, order, options);
}

std::vector<Record> tableSort(std::vector<Record> records, std::string_view key, SortOrder order,
                              const SortOptions& options) {
    std::vector<std::pair<Standing, std::size_t>> places;
    for (Record& record : records) {
        if (options.randomTies) record.set("tempRandom", chance().between(1, 10));
        if (options.sortType) complete(record, *options.sortType, key);
        places.emplace_back(standingOf(record, key, order, options), places.size());
    }
    // The index is compared last, so records with equal standings keep their incoming order.
    std::ranges::sort(places);

    std::vector<Record> sorted;
    for (const auto& [standing, index] : places)
        sorted.push_back(std::move(records[index]));
    if (options.sortType && options.filter.active()) applyFilter(sorted, options.filter, *options.sortType);
    return sorted;
}

} // namespace torva
