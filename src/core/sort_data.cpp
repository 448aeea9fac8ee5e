/*
 * Describes, for each kind of list, the keys it can be sorted by and the groups it can be filtered
 * by. A key names a field and, if need be, the child record that holds it; filter groups are built
 * from the same keys, so both read the same field. `getSortData` finds the builder for a kind by
 * its position in a table.
 */
#include "core/sorting.hpp"
#include "core/text_table.hpp"
#include "core/vocabulary.hpp"

namespace torva {
namespace {

constexpr int combatPowerText = 4120;
constexpr int gradeText = 4131;

std::vector<SortKey> statusKeys(const std::vector<StatusType>& statuses) {
    std::vector<SortKey> keys;
    for (const StatusType& status : statuses)
        keys.push_back({status.name, status.type, "status"});
    return keys;
}

std::vector<SortKey> operator+(std::vector<SortKey> first, const std::vector<SortKey>& rest) {
    first.insert(first.end(), rest.begin(), rest.end());
    return first;
}

// `last` is included: 10, 100 and a step of 10 give the ten entries "10" to "100".
FilterGroup numberFilter(const SortKey& key, int first, int last, int step = 1) {
    FilterGroup group{key.name, key.type, key.child};
    for (int no = first; no <= last; no += step)
        group.list.push_back({std::to_string(no), no});
    return group;
}

SortKey idKey() {
    return {"ID", "no"};
}
SortKey levelKey() {
    return {"Lv", "level"};
}
// The field lies in the record's "master" child, which `tableSort` fills in when it is told the
// kind of list. Fairies keep it under "rank", equipment and items under "grade".
SortKey rarityKey(const char* field) {
    return {"レアリティ", field, "master"};
}

SortData charaData() {
    const SortKey vehicle{"戦車タイプ", "class"};
    const SortKey rank{"極秘改造", "rank"};
    const SortKey awakening{"アップデート", "break_level"};
    FilterGroup vehicles{vehicle.name, vehicle.type};
    for (const CharaType& type : getCharaType())
        vehicles.list.push_back({type.name, type.no});
    return {std::vector{SortKey{getTextData(combatPowerText), "fp"}} + statusKeys(statusesInDisplayOrder()) +
                std::vector{vehicle, rank, awakening, levelKey(), idKey()},
            {numberFilter(rank, 1, 5), numberFilter(awakening, 0, 5), vehicles}};
}

SortData equipData() {
    const SortKey rarity = rarityKey("grade");
    return {statusKeys(statusesInDisplayOrder()) +
                std::vector<SortKey>{rarity, {"スロット数", "slot"}, {"アビリティ数", "sidNum"}, idKey()},
            {numberFilter(rarity, 1, 4)}};
}

SortData itemData() {
    const SortKey rarity = rarityKey("grade");
    return {{idKey(), rarity}, {numberFilter(rarity, 1, 5)}};
}

SortData fairyData() {
    const SortKey rarity = rarityKey("rank");
    auto statuses = getStatusType(StatusGroup::Unit);
    // Fairies offer only the first four unit statuses as keys; the list is a local one, so cutting
    // it affects no other kind.
    statuses.resize(4);
    return {statusKeys(statuses) + std::vector{rarity, levelKey(), idKey()}, {numberFilter(rarity, 1, 5)}};
}

SortData dinnerData() {
    const SortKey grade{getTextData(gradeText), "grade", "master"};
    return {{idKey(), grade}, {numberFilter(grade, 10, 100, 10)}};
}

// Fields marked "masterData" come from the master row that sorting attaches to a partner, while
// "grade" and "ctime" are read from the partner itself.
SortData partnerData() {
    const SortKey type{"タイプ", "def_type", "masterData"};
    const SortKey rarity{"レアリティ", "quality", "masterData"};
    const SortKey power{getTextData(combatPowerText), "fp", "status"};
    return {
        {power, type, {"兵種", "type", "masterData"}, rarity, {getTextData(gradeText), "grade"}, {"入手日", "ctime"}},
        {numberFilter(rarity, 1, 5), numberFilter(type, 1, 3)}};
}

// The row holds a function, not finished data, because the labels are looked up at run time; each
// call therefore builds the keys and filters anew.
struct KindRow {
    std::string_view name;
    SortData (*data)();
};

/// In the order of `ListKind`.
constexpr KindRow kinds[] = {{"CHARA", charaData}, {"EQUIP", equipData},   {"ITEM", itemData},
                             {"FAIRY", fairyData}, {"DINNER", dinnerData}, {"PARTNER", partnerData}};

} // namespace

std::string_view listKindName(ListKind kind) {
    return kinds[static_cast<int>(kind)].name;
}

SortData getSortData(ListKind kind) {
    return kinds[static_cast<int>(kind)].data();
}

} // namespace torva
