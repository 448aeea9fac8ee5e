/*
 * Keeps the game's fixed words in constant tables and makes strings of them anew on each call, so
 * the language is chosen at the moment of asking and no result is cached. The status lookups share
 * one path: `tableOf` picks the group's table, `rowsOf` puts hate in where it is wanted, and
 * `worded` makes the text. The slots, factions and classes are short lists with explicit numbers,
 * which `numbered` searches. Row order in the status tables is meaningful, since a status is also
 * found by its position.
 */
#include "core/vocabulary.hpp"

#include "core/text_table.hpp"

#include <algorithm>
#include <span>

namespace torva {
namespace {

/// A fixed word and its Traditional Chinese form.
struct Word {
    const char* japanese = "";
    const char* chinese = "";

    [[nodiscard]] std::string inLanguage() const { return std::string(inPlayersLanguage(japanese, chinese)); }
};

/// A name comes from the text table when it has a text number, and is otherwise the table's own word.
struct StatusRow {
    const char* type;
    // 0 means that there is no text number and `name` is used.
    int text = 0;
    Word name;
    Word miniName;
    // Stays 0 outside the unit statuses.
    int order = 0;
};

// The place of a row is the position that data refer to, and the last number is only the display
// order: `anti_def` is the ninth row but is shown third. A new row in the middle would shift the
// positions after it.
constexpr StatusRow unitStatuses[] = {
    {"hp", 0, {"HP", "HP"}, {"HP", "HP"}, 1},          {"atk", 0, {"砲撃", "砲擊"}, {"砲", "砲"}, 2},
    {"def", 0, {"耐久", "耐久"}, {"耐", "耐"}, 4},     {"magic_def", 0, {"対空", "對空"}, {"迎", "迎"}, 5},
    {"dodge", 0, {"回避", "迴避"}, {"回", "迴"}, 6},   {"hit", 0, {"命中", "命中"}, {"命", "命"}, 7},
    {"speed", 0, {"速度", "速度"}, {"速", "速"}, 8},   {"critical", 0, {"会心率", "會心率"}, {"会", "會"}, 9},
    {"anti_def", 0, {"徹甲", "徹甲"}, {"徹", "徹"}, 3}};
// Shares the order 9 with `critical`. The two do not meet in `statusesInDisplayOrder`, which asks
// for the statuses without hate.
constexpr StatusRow hateStatus{"hate", 4081, {}, {"へ", "憎"}, 9};
// Counted from 1, like the positions that callers pass.
constexpr int hatePosition = 9;

// Rows without a `miniName` give an empty string for it.
constexpr StatusRow resistances[] = {{"fire", 4048},  {"water", 4049}, {"wind", 4050},
                                     {"earth", 4051}, {"shine", 4052}, {"dark", 4053}};
constexpr StatusRow ailments[] = {{"poison", 4054}, {"blood", 4055},     {"blind", 4056},
                                  {"slow", 4057},   {"confusion", 4058}, {"paralysis", 4059},
                                  {"stone", 4060},  {"silent", 4061},    {"charm", 4062}};
// The last four have no text number and bring their own words.
constexpr StatusRow specials[] = {{"illusion", 4063},
                                  {"counter", 4064},
                                  {"heal", 4065},
                                  {"hunter", 4066},
                                  {"dodgeBuff", 4067},
                                  {"abnormalPower", 4068},
                                  {"guts", 4069},
                                  {"skillBuff", 4070},
                                  {"doubleAction", 4071},
                                  {"skillPower", 4072},
                                  {"barrier", 4073},
                                  {"hpLimiter", 4074},
                                  {"healValue", 0, {"回復量変動", "回復量變動"}},
                                  {"damageValue", 0, {"ダメージアップ", "傷害提升"}},
                                  {"abnormalBarrier", 0, {"状態異常バリア", "狀態異常屏障"}},
                                  {"classPower", 0, {"種族特攻", "種族特攻"}}};
// The keys are those of the resistances, with other text numbers, so an element is reached by
// group and position and not by its key alone.
constexpr StatusRow elements[] = {{"fire", 4075},  {"water", 4076}, {"wind", 4077},
                                  {"earth", 4078}, {"shine", 4079}, {"dark", 4080}};

constexpr int fairySlotText = 4018;

std::span<const StatusRow> tableOf(StatusGroup group) {
    switch (group) {
    case StatusGroup::Unit: return unitStatuses;
    case StatusGroup::Resistance: return resistances;
    case StatusGroup::Ailment: return ailments;
    case StatusGroup::Special: return specials;
    case StatusGroup::Element: return elements;
    }
    // Reached by a number outside 1 to 5 that was cast to the enumeration; the empty span then
    // yields no rows.
    return {};
}

// The pointers lead into the constant tables, so they stay valid after the vector is gone.
std::vector<const StatusRow*> rowsOf(StatusGroup group, Hate hate) {
    std::vector<const StatusRow*> rows;
    for (const StatusRow& row : tableOf(group)) {
        // With eight rows collected, hate goes in before the ninth: `critical` stays at 8, hate
        // takes 9 and `anti_def` moves to 10. The test runs only ahead of a further row, so the
        // table needs at least nine for hate to appear.
        if (group == StatusGroup::Unit && hate == Hate::With && std::ssize(rows) == hatePosition - 1)
            rows.push_back(&hateStatus);
        rows.push_back(&row);
    }
    return rows;
}

StatusType worded(const StatusRow& row) {
    // A text number wins over the row's own name, but the short name comes from the row in either
    // case, as hate shows.
    return {row.type, row.text ? getTextData(row.text) : row.name.inLanguage(), row.miniName.inLanguage(), row.order};
}

// Compares the entries' own `no` and not their index, because the lists have gaps and need not
// begin with 1.
template <class Entry>
std::optional<Entry> numbered(const std::vector<Entry>& entries, int no) {
    for (const Entry& entry : entries)
        if (entry.no == no) return entry;
    return std::nullopt;
}

} // namespace

std::vector<StatusType> getStatusType(StatusGroup group, Hate hate) {
    std::vector<StatusType> statuses;
    for (const StatusRow* row : rowsOf(group, hate))
        statuses.push_back(worded(*row));
    return statuses;
}

std::optional<StatusType> getStatusType(StatusGroup group, int position, Hate hate) {
    const auto rows = rowsOf(group, hate);
    // Position 1 is `rows[0]`. For units, 10 is valid with hate and gives nothing without it.
    if (position < 1 || position > std::ssize(rows)) return std::nullopt;
    return worded(*rows[position - 1]);
}

std::optional<StatusType> getStatusType(std::string_view type, Hate hate) {
    using enum StatusGroup;
    // The order of the groups decides which one answers for a key that occurs twice. The key
    // "hate" is found only when hate is asked for.
    for (const StatusGroup group : {Unit, Resistance, Ailment, Special, Element})
        for (const StatusRow* row : rowsOf(group, hate))
            if (row->type == type) return worded(*row);
    return std::nullopt;
}

std::vector<StatusType> statusesInDisplayOrder() {
    auto statuses = getStatusType(StatusGroup::Unit);
    // Gives hp, atk, anti_def, def and so on; the order numbers of the nine rows are all
    // different.
    std::ranges::sort(statuses, {}, &StatusType::order);
    return statuses;
}

std::vector<NumberedName> getEquipType(FairySlot fairySlot) {
    const std::string armour(inPlayersLanguage("装甲", "裝甲"));
    // Slots 2 and 3 have the same name, so only the number tells them apart. The fairy slot is
    // number 8 but the fifth entry, and 5 to 7 find nothing.
    std::vector<NumberedName> slots{{1, "砲"}, {2, armour}, {3, armour}, {4, "設備"}};
    if (fairySlot == FairySlot::With) slots.push_back({fairySlotNo, getTextData(fairySlotText)});
    return slots;
}

std::optional<NumberedName> getEquipType(int no, FairySlot fairySlot) {
    return numbered(getEquipType(fairySlot), no);
}

// The entry for none has the number 0 but stands last, so an index into this list is not a faction
// number.
std::vector<NumberedName> getPowerType() {
    return {{1, "赤龍"},
            {2, std::string(inPlayersLanguage("黒鷲", "黑鷲"))},
            {3, "白虎"},
            {0, std::string(inPlayersLanguage("無し", "無"))}};
}

std::optional<NumberedName> getPowerType(int no) {
    return numbered(getPowerType(), no);
}

std::vector<CharaType> getCharaType() {
    // Holds both languages of each word; the choice between them is made in the loop below.
    constexpr struct {
        int no;
        Word name;
        Word shortName;
    } classes[] = {{1, {"重戦車", "重戰車"}, {"重", "重"}},     {2, {"中戦車", "中戰車"}, {"中", "中"}},
                   {3, {"駆逐戦車", "驅逐戰車"}, {"駆", "驅"}}, {4, {"榴弾砲", "榴彈砲"}, {"榴", "榴"}},
                   {5, {"ロケット砲", "火箭砲"}, {"ロ", "火"}}, {6, {"装甲車", "裝甲車"}, {"装", "裝"}}};
    std::vector<CharaType> types;
    for (const auto& [no, name, shortName] : classes)
        types.push_back({no, name.inLanguage(), shortName.inLanguage()});
    return types;
}

std::optional<CharaType> getCharaType(int no) {
    return numbered(getCharaType(), no);
}

} // namespace torva
