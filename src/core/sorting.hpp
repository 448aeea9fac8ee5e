#pragma once

#include "base/record.hpp"

#include <set>

/// The one ordering of the game's lists, and the keys and filters that each kind of list offers.
namespace torva {

enum class ListKind { Chara, Equip, Item, Fairy, Dinner, Partner };

/// "CHARA", "EQUIP" and so on, as in the names of saved sort settings.
[[nodiscard]] std::string_view listKindName(ListKind kind);

enum class SortOrder { Ascending, Descending };

/// "ASC" and "DESC"; any text but "DESC" is ascending.
[[nodiscard]] std::string_view sortOrderName(SortOrder order);
[[nodiscard]] SortOrder sortOrderNamed(std::string_view name);

struct SortKey {
    std::string name;  ///< The caption.
    std::string type;  ///< The compared field.
    std::string child; ///< The sub-record that holds the field; empty for the record itself.
};

struct FilterEntry {
    std::string name;
    int no = 0;
};

struct FilterGroup {
    std::string name;
    std::string type;
    std::string child;
    std::vector<FilterEntry> list;
};

struct SortData {
    std::vector<SortKey> sort; ///< The first is the default.
    std::vector<FilterGroup> filter;
};

[[nodiscard]] SortData getSortData(ListKind kind = ListKind::Chara);

/// Which filter entries the player has switched off; all are on at first.
class FilterState {
public:
    [[nodiscard]] bool isOn(const FilterGroup& group, int no) const { return !off_.contains({group.type, no}); }
    void set(const FilterGroup& group, int no, bool on);
    void toggle(const FilterGroup& group, int no) { set(group, no, !isOn(group, no)); }
    /// Whether any entry is off: the "フィルター:ON" of a list.
    [[nodiscard]] bool active() const { return !off_.empty(); }

private:
    std::set<std::pair<std::string, int>> off_;
};

struct SortOptions {
    std::string child; ///< The sub-record that holds the key.
    /// Completes the records as lists of that kind need them: `master`, `masterData`, `status`, `sidNum`, `topSid`.
    std::optional<ListKind> sortType;
    std::string secondKey; ///< Breaks ties, ascending, before `no` does.
    /// Over the groups of `sortType`. One that is all on, or all off, sets no condition; with nothing on at all,
    /// nothing is kept.
    FilterState filter;
    bool randomTies = false; ///< Ties go by a draw of 1 to 10, kept in each record's `tempRandom`.
};

/// The records of a list or a map, shared with it, by the number in one field; a missing value counts as 0.
///
///     tableSort(USER_DATA()["equips"], "hp", SortOrder::Descending, {.child = "status", .sortType = ListKind::Equip})
[[nodiscard]] std::vector<Record> tableSort(const Record& list, std::string_view key,
                                            SortOrder order = SortOrder::Ascending, const SortOptions& options = {});
[[nodiscard]] std::vector<Record> tableSort(std::vector<Record> records, std::string_view key,
                                            SortOrder order = SortOrder::Ascending, const SortOptions& options = {});

} // namespace torva
