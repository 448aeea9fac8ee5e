#pragma once

#include "base/record.hpp"

#include <optional>
#include <string>
#include <vector>

/// The rules of the earlier inventory grid, free of the display: its saved settings, the filter and sort, the grid's
/// geometry, the labels under cells, what a hero may wear, browsing and the bulk sale's selection.
namespace torva::old::inventory {

/// The saved file of every list's settings.
inline constexpr std::string_view settingsFile = "sortSetting";

/// All lists' settings as saved; an empty map for a missing, empty or broken file. The filter maps' keys are numbers.
[[nodiscard]] Record loadSettings();
void saveSettings(const Record& settings);
/// The filter maps with keys given as texts read as numbers: "6" and 6 are one grade.
[[nodiscard]] Record withNumericKeys(const Record& map);
/// Puts the default sort (`id`, "DESC") into an entry that has no `orderField`.
void fillDefaultOrder(Record& entry);

/// Columns of the grid: `sortViewRow` held within 4 to 7.
[[nodiscard]] int columnsOf(const Record& entry);

struct GridGeometry {
    int columns = 4;
    double cell = 0;
    double inset = 10; ///< The thumbnail is so much narrower than its cell.
    double margin = 2; ///< At each side.
    double barRoom = 15;
};
[[nodiscard]] GridGeometry gridGeometry(const Record& entry, double contentWidth);

/// Whether a record stays in the grid: a master with a type, and no hidden grade, attribute or equipment type.
[[nodiscard]] bool passesFilter(const Record& record, const Record& master, const Record& entry, bool byEquipType);
/// Item-number order, then the entry's field, compared as numbers; ties keep item-number order.
void sortRecords(std::vector<Record>& records, const Record& entry);

/// The label under a cell, "鍛錬度 2"; empty when the sort shows none. `heroName` names a wearer.
[[nodiscard]] std::string sortLabel(const Record& record, const Record& entry, const Record& heroes);
/// A hero's name up to its first "・".
[[nodiscard]] std::string shortHeroName(const Record& name);

/// What the equipment-change hero makes of a piece: whether it may wear it and the notice that refuses it.
struct Wearability {
    bool wearable = true;
    std::string message; ///< Set when a press only shows it.
    bool exclusive = false;
    std::string sexLabel; ///< "男性専用" or "女性専用".
};
[[nodiscard]] Wearability wearabilityOf(const Record& master, const Record& hero, int heroNo);

/// Browsing: the next place (from 1) for an arrow, `index` 1 right and 2 left, over entries that may lack `no`.
[[nodiscard]] int browse(const std::vector<Record>& list, int place, int index);

/// The bulk sale: half the price of every selected record, summed.
[[nodiscard]] double saleTotal(const std::vector<Record>& selected);
/// The most pieces a bulk sale takes: the setting, or 99 in the simulator.
[[nodiscard]] int equipSaleMax();

/// The capacity expansion's question from a check reply, for the gems and capacity before it.
[[nodiscard]] std::string expansionQuestion(const Record& reply, double gem, double capacity);

} // namespace torva::old::inventory
