/*
 * Holds the earlier generation's item and hero tables for the run and answers lookups in them. An
 * item is sought in the loaded map first and in the local database after that, and its display
 * fields are worked out on the way out by the functions of `EarlierItemTexts`, which must be
 * filled in before any item is asked for.
 */
#include "core/earlier_masters.hpp"

namespace torva {
namespace {

constexpr int firstItemType = 1000;
constexpr int firstEnemyNo = 20000;

struct EarlierMasters {
    Record items = Record::map();
    Record heroes = Record::map();
};

Record completed(Record item) {
    const auto& texts = upcalls<EarlierItemTexts>();
    const int type = item["type"].integer();
    item.set("comment", texts.makeDescription(item));
    item.set("statusDescription", item["comment"]);
    if (const auto price = item["price"].asNumber()) item.set("price", *price);
    // Type 999 is still "equip"; 1000 is the first "item".
    item.set("typeName", type < firstItemType ? "equip" : "item");
    item.set("weaponType", texts.weaponKey(type));
    item.set("name", item["name"].text());
    return item;
}

std::vector<Record> selectItems(const std::vector<LocalCondition>& conditions, int limit) {
    std::vector<Record> items = selectLocalRows({.table = "itemMasters", .conditions = conditions, .limit = limit});
    for (Record& item : items)
        item = completed(item);
    if (items.empty()) items.push_back(Record::map({{"name", "アイテム"}}));
    return items;
}

} // namespace

Record& ITEMMASTER() {
    return perRun<EarlierMasters>().items;
}

Record& HEROMASTER() {
    return perRun<EarlierMasters>().heroes;
}

Record getITEMMASTER(const Record& number) {
    const Record known = ITEMMASTER()[number.text()];
    return known.present() ? completed(known) : selectItems({{.column = "no", .value = number}}, 2).front();
}

std::vector<Record> getITEMMASTER(const std::vector<LocalCondition>& selection) {
    return selectItems(selection, 999);
}

Record getHEROMASTER(const Record& numberOrAll) {
    if (!numberOrAll.is("all")) return HEROMASTER()[numberOrAll.text()].orElse("NoData");
    Record playable = Record::map();
    // Number 19999 is kept, 20000 is left out.
    for (const Record& hero : HEROMASTER().values())
        if (hero["no"].number() < firstEnemyNo) playable.set(hero["no"].text(), hero);
    return playable;
}

} // namespace torva
