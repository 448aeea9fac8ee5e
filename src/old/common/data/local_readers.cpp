#include "old/common/data/local_readers.hpp"

#include "core/csv.hpp"
#include "core/earlier_masters.hpp"
#include "core/loading_indicator.hpp"
#include "core/settings.hpp"
#include "old/common/data/earlier_state.hpp"
#include "old/common/data/local_database.hpp"
#include "platform/clock.hpp"

#include <fmt/format.h>

namespace torva::old {
namespace {

constexpr int readerLimit = 9999;
constexpr int firstHidden = 30000;
constexpr int firstListedAgain = 40000;
constexpr int weaponSkills = 3;
constexpr double skillIndicatorMs = 50;
constexpr int lowestEquipLvMax = 10;

using Test = LocalCondition::Test;

// An answer that is neither list nor map, such as "NoData", becomes an empty vector, so the list
// readers need no test of their own. The map case matters for a hero selection with a limit of 1,
// which then still gives a vector of one element.
std::vector<Record> rowsOf(const Record& result) {
    if (result.isList()) return result.values();
    if (result.isMap()) return {result};
    return {};
}

std::vector<Record> query(LocalQuery query) {
    return rowsOf(getDBdataSQLite(query));
}

// A row whose quantity has fallen to 0 counts as not held. Number 29999 is listed, 30000 and 39999
// are not, and 40000 is listed again.
bool listable(const Record& row) {
    const double no = row["no"].number();
    return row["qty"].number() > 0 && (no < firstHidden || no >= firstListedAgain);
}

// Only these four fields are carried over, so `mid` and `modified` of the row do not reach the
// caller.
Record itemStack(const Record& row, bool withMaster) {
    Record stack =
        Record::map({{"id", row["id"].number()}, {"no", row["no"].number()}, {"qty", row["qty"].number()}, {"use", 0}});
    if (withMaster) stack.set("master", getITEMMASTER(row["no"]));
    return stack;
}

// Adds `sizukuMAXHP` times `SIZUKU_POWER` to the stored `maxhp`: 100 with 3 points and a power of
// 10 gives 130. The result overwrites `maxhp`, so a second pass over the same row would add the
// points again. The other `sizuku` columns stay as stored.
Record withDropPoints(Record hero) {
    if (hero["sizukuMAXHP"].present())
        hero.set("maxhp", hero["maxhp"].number() + hero["sizukuMAXHP"].number() * setting().SIZUKU_POWER);
    return hero;
}

// An empty `miniName` or `type` is entered as an empty record rather than an empty text.
Record statusEntry(std::string_view key, std::string_view name, std::string_view miniName, std::string_view type) {
    return Record::map({{"key", key},
                        {"name", name},
                        {"miniName", miniName.empty() ? Record() : Record(miniName)},
                        {"type", type.empty() ? Record() : Record(type)}});
}

// The order is that of `statusKeys` in `local_tables.cpp`. STR, AGI and INT carry no type; the
// others are "main" or "bonus".
Record statusNames() {
    return Record::list(
        {statusEntry("maxhp", "最大HP", "", "main"), statusEntry("STR", "力", "", ""),
         statusEntry("AGI", "素早さ", "", ""), statusEntry("INT", "知力", "", ""),
         statusEntry("atk", "物理攻撃力", "物攻", "main"), statusEntry("matk", "魔法攻撃力", "魔攻", "main"),
         statusEntry("def", "物理防御力", "物防", "main"), statusEntry("mr", "魔法防御力", "魔防", "main"),
         statusEntry("eva", "回避", "", "bonus"), statusEntry("ac", "強靭度", "", "bonus"),
         statusEntry("acBreak", "強靭削り", "", "bonus"), statusEntry("atkCritical", "物理クリティカル", "", "bonus"),
         statusEntry("magicCritical", "魔法クリティカル", "", "bonus"), statusEntry("hpRecover", "回復", "", "bonus"),
         statusEntry("energyRecover", "技力", "", "bonus"), statusEntry("hpAbsorption", "HP吸収力", "", "bonus"),
         statusEntry("passAtk", "物理防御無視", "", "bonus"), statusEntry("passMatk", "魔法防御無視", "", "bonus"),
         statusEntry("luck", "運", "", "main")});
}

} // namespace

Record loadItemData(int no, bool withMaster) {
    // Going through the list form applies the `listable` test to a single number too. Of several
    // rows with the same number, the first is taken.
    const auto stacks = loadItemData({{"no", no}}, withMaster);
    return stacks.empty() ? Record() : stacks.front();
}

std::vector<Record> loadItemData(const std::vector<LocalCondition>& conditions, bool withMaster) {
    std::vector<Record> stacks;
    for (const Record& row :
         query({.table = "items", .conditions = conditions, .limit = readerLimit, .ascendingBy = "no"}))
        if (listable(row)) stacks.push_back(itemStack(row, withMaster));
    return stacks;
}

Record missingEquipment() {
    return Record::map({{"no", 0}, {"color", 1}, {"star", 0}});
}

Record loadEquipsData(std::int64_t id) {
    const auto pieces = loadEquipsData({{"id", id}});
    return pieces.empty() ? missingEquipment() : pieces.front();
}

std::vector<Record> loadEquipsData(const std::vector<LocalCondition>& conditions) {
    // Copied because the caller's list is const and one more condition has to join it.
    std::vector<LocalCondition> held = conditions;
    held.push_back({"viewflag", 1});
    return query({.table = "equips", .conditions = held, .limit = readerLimit});
}

Record loadHerosData(int no) {
    const Record row = getDBdataSQLite({.table = "heroes", .conditions = {{"no", no}}, .limit = 1});
    return row.isMap() ? withDropPoints(row) : Record();
}

std::vector<Record> loadHerosData(const HeroSelection& selection) {
    std::vector<Record> heroes;
    for (const Record& row : query({.table = "heroes", .limit = selection.limit, .ascendingBy = selection.ascendingBy}))
        heroes.push_back(withDropPoints(row));
    return heroes;
}

Record loadCampaingMaster(int no) {
    return loadCampaingMaster({{"no", no}});
}

Record loadCampaingMaster(const std::vector<LocalCondition>& conditions) {
    // The answer is passed on unchanged, so the caller has to tell a row from "NoData" itself.
    return getDBdataSQLite({.table = "campaignMasters", .conditions = conditions, .limit = 1});
}

Record loadSkillMaster(const Record& itemNo) {
    if (itemNo.absent()) return {};
    const Record item = getITEMMASTER(itemNo);
    // An item without a `skillID` uses its `type` as the id of its `skillMasters` row.
    const Record skillNo = item["skillID"].orElse(item["type"]);
    const Record uniqueNo = item["skillUID"].orElse(0);
    Record skill = getDBdataSQLite({.table = "skillMasters", .conditions = {{"id", skillNo}}, .limit = 1});
    if (!skill.isMap()) return {};
    // Every skill first gets the base row's id; the unique row below then replaces it for the
    // skills it names. With base id 5 and a unique row 120 that names only skill 2, the ids end as
    // 5, 120, 5 and the `thum` values as 5_1, 120_2, 5_3.
    for (int n = 1; n <= weaponSkills; ++n)
        skill.set(fmt::format("skill{}id", n), skill["id"]);
    if (uniqueNo.number() > 0) {
        const Record unique = getDBdataSQLite({.table = "skillMasters", .conditions = {{"id", uniqueNo}}, .limit = 1});
        if (unique.isMap()) {
            for (int n = 1; n <= weaponSkills; ++n)
                if (!unique[fmt::format("skill{}name", n)].text().empty())
                    skill.set(fmt::format("skill{}id", n), unique["id"]);
            // Empty columns of the unique row leave the base value standing, and `id` is skipped
            // so that the record keeps the id of its base row.
            for (const auto& [column, value] : unique.entries())
                if (column != "id" && !value.text().empty()) skill.set(column, value);
        }
    }
    // Has to follow the merge, because each `thum` is made from the final skill id.
    for (int n = 1; n <= weaponSkills; ++n)
        skill.set(fmt::format("skill{}thum", n), fmt::format("{}_{}", skill[fmt::format("skill{}id", n)].text(), n));
    return skill;
}

Record loadSkillMaster(Owner scene, const Record& itemNo, std::function<void(const Record&)> onDone) {
    const Record skill = loadSkillMaster(itemNo);
    // Without a skill the indicator never starts and `onDone` is not called; the absent return
    // value is the only sign.
    if (skill.absent()) return skill;
    loading::playFunc();
    // The indicator stops even when the scene has gone meanwhile; only its callback is skipped.
    after(Owner::application(), skillIndicatorMs, [skill, onDone = scene.bind(std::move(onDone))]() mutable {
        loading::stopFunc();
        onDone(skill);
    });
    // The caller has the record at once; the delay holds back only the callback.
    return skill;
}

Record getEquipSlotMaster(int no, int color) {
    const Record row =
        getDBdataSQLite({.table = "equipSlotMasters", .conditions = {{"no", no}, {"color", color}}, .limit = 1});
    return row.isMap() ? row : Record();
}

Record getEquipSlotMaster(const Record& equipment) {
    // Equipment without a `color` is looked up at grade 1.
    return getEquipSlotMaster(equipment["no"].integer(), equipment["color"].integer(1));
}

// The `unitlv` cap of the player's row in "teamlv" wins, even below 10. Without a usable cap the
// player's level itself is the limit, but at least 10: level 30 gives 30, level 7 gives 10, and an
// unset level gives 10.
int getEquipLvMax() {
    const EarlierValue level = earlier().LEVEL;
    const Record levels = csv_to_keyedArray("teamlv");
    if (level) {
        // A row whose cap is empty or no number has none, rather than a cap of 0.
        if (const auto cap = levels[static_cast<std::int64_t>(*level)]["unitlv"].asInteger()) return *cap;
    }
    const int player = level ? static_cast<int>(*level) : 0;
    return player < lowestEquipLvMax ? lowestEquipLvMax : player;
}

// Callers can tell the two results apart by shape: a single entry is a map, the whole table a
// list.
Record getStatusName(const Record& key) {
    const Record names = statusNames();
    if (key.present())
        for (const Record& entry : names.values())
            if (entry["key"].is(key.text())) return entry;
    return names;
}

} // namespace torva::old
