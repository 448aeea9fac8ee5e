/*
 * Holds how a list is sorted and filtered, remembers that choice per kind of list, and keeps the
 * visible part in step with it. `SortedUnits` owns the full list and rebuilds `shown_` from it on
 * each change, so a filter never loses records. Only key and order go to the cache file.
 */
#include "scenes/common/units/sort_settings.hpp"

#include "core/saved_files.hpp"

namespace torva {
namespace {

std::string sortFileOf(ListKind kind) {
    return perServer("sort_data_" + std::string(listKindName(kind)));
}

} // namespace

SortSettings SortSettings::byNumber() {
    return {.key = {"ID", "no", ""}};
}

SortSettings SortSettings::defaultFor(ListKind kind) {
    // Characters start with the first key of their sort table, so reordering that table changes
    // the default.
    if (kind != ListKind::Chara) return byNumber();
    return {.key = getSortData(kind).sort.front(), .order = SortOrder::Descending};
}

std::vector<Record> SortSettings::apply(std::vector<Record> records, ListKind kind) const {
    return tableSort(std::move(records), key.type, order, {.child = key.child, .sortType = kind, .filter = filter});
}

std::string SortSettings::captionOf(const Record& unit) const {
    if (key.type.empty() || key.type == "no") return {};
    // A key with a child reads one level deeper: child `a` and type `b` give `unit["a"]["b"]`,
    // while an empty child reads the field from the unit itself.
    const Record value = (key.child.empty() ? unit : unit[key.child])[key.type];
    // An avatar has no power to show, but a status that a piece lacks is a plain 0.
    return value.text(key.child.empty() ? "" : "0");
}

std::optional<SortKey> findSortKey(ListKind kind, std::string_view type) {
    // Compares the type alone, and the first match wins.
    for (const SortKey& key : getSortData(kind).sort)
        if (key.type == type) return key;
    return std::nullopt;
}

std::optional<SortSettings> checkSortData(ListKind kind) {
    const Record saved = loadSavedRecord(sortFileOf(kind), Folder::Caches);
    // Only the key's type is read back. Its name and child come from the current table, so a stale
    // name in the file does no harm, and a type that the table has dropped counts as nothing
    // saved.
    const auto key = findSortKey(kind, saved["sortKey"].text());
    if (!key) return std::nullopt;
    return SortSettings{.key = *key, .order = sortOrderNamed(saved["order"].text())};
}

void saveSortData(ListKind kind, const SortSettings& settings) {
    saveRecord(sortFileOf(kind),
               Record::map({{"sortKey", settings.key.type},
                            {"sortKeyName", settings.key.name},
                            {"sortChild", settings.key.child},
                            {"order", sortOrderName(settings.order)}}),
               Folder::Caches);
}

SortedUnits::SortedUnits(ListKind kind, std::vector<Record> all)
    : SortedUnits(kind, std::move(all), checkSortData(kind).value_or(SortSettings::defaultFor(kind))) {}

SortedUnits::SortedUnits(ListKind kind, std::vector<Record> all, SortSettings settings)
    : kind_(kind), settings_(std::move(settings)), all_(std::move(all)) {
    // Without this call `shown()` would stay empty until the first change.
    sort();
}

void SortedUnits::setRecords(std::vector<Record> all) {
    all_ = std::move(all);
    // Replaces `shown_` as a whole, as the setters below do too, so references to its elements do
    // not survive the call.
    sort();
}

void SortedUnits::setSettings(SortSettings settings) {
    settings_ = std::move(settings);
    sort();
}

void SortedUnits::setOrder(SortOrder order) {
    settings_.order = order;
    sort();
}

void SortedUnits::flipOrder() {
    // Goes through `setOrder` so that the list is sorted again.
    setOrder(settings_.order == SortOrder::Ascending ? SortOrder::Descending : SortOrder::Ascending);
}

} // namespace torva
