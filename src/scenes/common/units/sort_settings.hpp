#pragma once

#include "core/sorting.hpp"

namespace torva {

/// How one list is ordered and filtered.
struct SortSettings {
    SortKey key;
    SortOrder order = SortOrder::Ascending;
    FilterState filter;

    /// By number, ascending.
    [[nodiscard]] static SortSettings byNumber();
    /// Characters by power, descending; all else by number.
    [[nodiscard]] static SortSettings defaultFor(ListKind kind);

    [[nodiscard]] std::vector<Record> apply(std::vector<Record> records, ListKind kind) const;
    /// The value that a unit's icon shows under this key; empty under the key `no`.
    [[nodiscard]] std::string captionOf(const Record& unit) const;
};

/// The key and the order last confirmed for that kind on this server. Nothing when none was saved, or when the file
/// names no key of the kind.
[[nodiscard]] std::optional<SortSettings> checkSortData(ListKind kind);
/// The filter is not saved.
void saveSortData(ListKind kind, const SortSettings& settings);

/// The kind's key that compares that field.
[[nodiscard]] std::optional<SortKey> findSortKey(ListKind kind, std::string_view type);

/// A whole list, its settings, and the part of it that they show.
class SortedUnits {
public:
    SortedUnits() = default;
    /// With the saved settings of the kind, or else its default ones.
    SortedUnits(ListKind kind, std::vector<Record> all);
    SortedUnits(ListKind kind, std::vector<Record> all, SortSettings settings);

    [[nodiscard]] ListKind kind() const { return kind_; }
    [[nodiscard]] const SortSettings& settings() const { return settings_; }
    [[nodiscard]] const std::vector<Record>& all() const { return all_; }
    [[nodiscard]] const std::vector<Record>& shown() const { return shown_; }

    void setRecords(std::vector<Record> all);
    void setSettings(SortSettings settings);
    void setOrder(SortOrder order);
    void flipOrder();

private:
    void sort() { shown_ = settings_.apply(all_, kind_); }

    ListKind kind_ = ListKind::Chara;
    SortSettings settings_;
    std::vector<Record> all_;
    std::vector<Record> shown_;
};

} // namespace torva
