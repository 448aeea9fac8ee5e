/*
 * Decides what the inventory lists show and in which order, along with the texts and sums that go
 * with them. The functions keep no state: they work on the records handed in, and only the
 * settings pair touches a file. An "entry" is the settings of one list within the saved map. The
 * filter looks its keys up as number texts, so an entry should come through loadSettings() or
 * withNumericKeys(), and fillDefaultOrder() has to run before sortRecords() if a list without a
 * chosen sort is to get the default one.
 */
#include "old/common/equipment/inventory_rules.hpp"

#include "base/strings.hpp"
#include "base/text_tools.hpp"
#include "core/earlier_words.hpp"
#include "core/saved_files.hpp"
#include "core/settings.hpp"
#include "old/common/figures/motion_data.hpp"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>

namespace torva::old::inventory {
namespace {

constexpr std::array filterMaps{"gradeView", "attributeView", "equipTypeView"};

// Only a stored `false` hides. A missing key, or a value that is no bool, leaves the record
// visible, so an empty filter map hides nothing.
bool hidden(const Record& map, const Record& key) {
    const Record value = map[key.text()];
    return value.isBool() && !value.isSet();
}

bool isBodyOrHead(int type) {
    return (type >= 101 && type <= 104) || (type >= 201 && type <= 204);
}

} // namespace

Record withNumericKeys(const Record& map) {
    Record numeric = Record::map();
    // A key that cannot be read as a number is dropped, not kept as it was.
    for (const auto& [key, value] : map.entries())
        if (const auto number = Record(key).asNumber()) numeric.set(Record(*number).text(), value);
    return numeric;
}

Record loadSettings() {
    const auto text = dataLoadSys(settingsFile);
    Record settings = text ? Record::parse(*text) : Record{};
    if (!settings.isMap()) return Record::map();
    for (const auto& [name, entry] : settings.entries()) {
        // Values at the top level that are not a list's settings pass through unchanged.
        if (!entry.isMap()) continue;
        Record copy = entry;
        for (const std::string_view field : filterMaps)
            if (entry[field].isMap()) copy.set(field, withNumericKeys(entry[field]));
    }
    return settings;
}

void saveSettings(const Record& settings) {
    dataSaveSys(settingsFile, settings.json());
}

void fillDefaultOrder(Record& entry) {
    // The field decides alone: an `order` stored without an `orderField` is replaced by "DESC" as
    // well.
    if (entry["orderField"].present()) return;
    entry.set("orderField", "id");
    entry.set("order", "DESC");
}

int columnsOf(const Record& entry) {
    // An absent value gives 4, a stored 2 is raised to 4 and a stored 9 lowered to 7.
    return std::clamp(entry["sortViewRow"].integer(4), 4, 7);
}

GridGeometry gridGeometry(const Record& entry, double contentWidth) {
    GridGeometry grid{.columns = columnsOf(entry)};
    if (grid.columns > 4) grid = {.columns = grid.columns, .inset = 4, .margin = 5, .barRoom = 12};
    // For a content width of 300, four columns give (300 - 4 - 15) / 4 = 70.25 and five give (300
    // - 10 - 12) / 5 = 55.6. This has to follow the line above, which replaces the whole struct
    // and resets the cell to 0.
    grid.cell = (contentWidth - 2 * grid.margin - grid.barRoom) / grid.columns;
    return grid;
}

bool passesFilter(const Record& record, const Record& master, const Record& entry, bool byEquipType) {
    if (!master.isMap() || master["type"].absent()) return false;
    // A master without a grade or attribute counts as 0, so it disappears only when 0 itself is
    // switched off.
    if (hidden(entry["gradeView"], master["grade"].orElse(0))) return false;
    if (hidden(entry["attributeView"], master["attribute"].orElse(0))) return false;
    // Types from 1000 up are not subject to the equipment type filter.
    if (byEquipType && master["type"].integer() < 1000 && hidden(entry["equipTypeView"], master["type"])) return false;
    // Sorting by wearer also filters: pieces that no hero wears leave the grid.
    if (entry["orderField"].is("heroNo") && record["heroNo"].integer() <= 0) return false;
    return true;
}

void sortRecords(std::vector<Record>& records, const Record& entry) {
    // This first pass settles the ties of the second, which is stable and so leaves equal values
    // in item-number order.
    std::ranges::stable_sort(records, {}, [](const Record& record) { return record["no"].number(); });
    const std::string field = entry["orderField"].text();
    // The first record stands for all: if it lacks the field, the list stays in item-number order.
    // A later record without the field, or with text that is no number, sorts as 0.
    if (records.empty() || field.empty() || records.front()[field].absent()) return;
    const bool ascending = entry["order"].is("ASC");
    std::ranges::stable_sort(records, [&](const Record& a, const Record& b) {
        const double left = a[field].asNumber().value_or(0);
        const double right = b[field].asNumber().value_or(0);
        return ascending ? left < right : left > right;
    });
}

std::string shortHeroName(const Record& name) {
    const std::string text = name.text();
    // Without a "・" find() gives npos, and substr() then returns the whole name.
    return text.substr(0, text.find("・"));
}

std::string sortLabel(const Record& record, const Record& entry, const Record& heroes) {
    const std::string field = entry["orderField"].text();
    if (field.empty() || field == "id" || field == "no" || record[field].absent()) return {};
    if (field == "heroNo") {
        const int hero = record["heroNo"].integer();
        return hero > 0 ? shortHeroName(heroes[std::to_string(hero)]["name"]) : "";
    }
    double value = record[field].asNumber().value_or(0);
    // The label shows `color` one lower than it is stored: 3 appears as 2.
    if (field == "color") value -= 1;
    return fmt::format("{} {}", entry["orderFieldName"].text(), Record(value).text());
}

// A piece starts as wearable and each rule can only take that away. A type that does not match
// leaves `message` empty, while the exclusive and gender rules set one. If both of these refuse,
// the gender notice, written last, is the one that stays.
Wearability wearabilityOf(const Record& master, const Record& hero, int heroNo) {
    Wearability result;
    const int type = master["type"].integer();
    const std::string typeText = std::to_string(type);
    if (isBodyOrHead(type) && !listFieldHolds(hero["armorType"], typeText)) result.wearable = false;
    if (type >= 1 && type <= 9 && !listFieldHolds(hero["weaponType"], typeText)) result.wearable = false;
    if (!master["onlyEquip"].text().empty()) {
        result.exclusive = true;
        if (!listFieldHolds(master["onlyEquip"], std::to_string(heroNo))) {
            result.wearable = false;
            result.message = "装備できない限定装備です";
        }
    }
    const std::string sex = master["onlySex"].text();
    const std::string gender = hero["gender"].text();
    // The letters stand in brackets, so gender "m" is looked for as "[m]". If either side is
    // empty, nothing is refused.
    if (!sex.empty() && !gender.empty() && !contains(sex, "[" + gender + "]")) {
        result.wearable = false;
        result.message = "このキャラクターには装備できません";
    }
    if (contains(sex, "[m]")) result.sexLabel = "男性専用";
    if (contains(sex, "[f]")) result.sexLabel = "女性専用";
    return result;
}

int browse(const std::vector<Record>& list, int place, int index) {
    const int last = static_cast<int>(list.size());
    if (last == 0) return place;
    const auto hasNumber = [&](int at) { return at >= 1 && at <= last && list[at - 1]["no"].present(); };
    if (index == 1) {
        ++place;
        // Past the end it goes back to 1, or to 2 when the first entry has no number. The min()
        // below then holds a list of one entry to place 1.
        if (place > last) place = hasNumber(1) ? 1 : 2;
        return std::min(place, last);
    }
    --place;
    // One numberless place is stepped over, and anything below 1 wraps to the end. With five
    // entries and the first one blank, left from 2 goes over 1 to 0 and so to 5.
    if (!hasNumber(place)) --place;
    if (place < 1) place = last;
    return place;
}

double saleTotal(const std::vector<Record>& selected) {
    double total = 0;
    for (const Record& record : selected)
        total += record["master"]["price"].number() / 2;
    return total;
}

int equipSaleMax() {
    return isSimulator() ? 99 : setting().equipSaleMax;
}

std::string expansionQuestion(const Record& reply, double gem, double capacity) {
    // With a bequipMax of 50, an aequipMax of 55 and a capacity of 50, the question reads 50 →
    // 55(＋5). The cost is the gems held before less those in the reply: 100 and 95 make 5.
    const double increase = reply["aequipMax"].number() - reply["bequipMax"].number();
    const double cost = gem - reply["gem"].number();
    return fmt::format("{}{}個を使って\n装備の所持枠を拡張しますか？\n\n{} → {}(＋{})", getWord("gem"),
                       Record(cost).text(), Record(capacity).text(), Record(capacity + increase).text(),
                       Record(increase).text());
}

} // namespace torva::old::inventory
