/*
 * Builds the table shapes of the local database and answers questions about them by name. One
 * function per table, or per family of like tables, lists the columns; `allShapes` gathers them
 * and adds the language variants of the masters. `perRun` holds the finished list, and the lookups
 * read from it, so the pointer that `localTableShape` gives points into that list and must not
 * outlive it. The player tables and flag tables have no variant.
 */
#include "old/common/data/local_tables.hpp"

#include "core/settings.hpp"
#include "platform/runtime.hpp"

#include <fmt/format.h>

#include <algorithm>

namespace torva::old {
namespace {

using db::Column;
using db::Kind;
using db::Table;

constexpr int heroEquipSlots = 8;
// Shared by the `heroes` table and the two slot master tables. `recipe_check.cpp` reads the same
// `slot<n>no` name from a hero and from its layout, so the columns have to match in both.
constexpr int materialSlots = 6;
constexpr int heroSkills = 5;
constexpr int weaponSkills = 3;

/// The status keys that equipment and heroes carry, in the order of the status-name table.
constexpr std::array statusKeys{"maxhp",         "STR",       "AGI",           "INT",          "atk",     "matk",
                                "def",           "mr",        "eva",           "ac",           "acBreak", "atkCritical",
                                "magicCritical", "hpRecover", "energyRecover", "hpAbsorption", "passAtk", "passMatk",
                                "luck"};

Column integer(std::string name, Record fallback = {}) {
    return {std::move(name), Kind::Integer, std::move(fallback)};
}

Column text(std::string name) {
    return {std::move(name), Kind::Text, {}};
}

Table items() {
    return {"items", {integer("id"), integer("mid"), integer("no"), integer("qty"), text("modified")}, "id", true};
}

// Gives 64 columns: 9 up to `state`, 8 equipment slots of 3, 6 material slots of 3, 5 skill levels
// and the 8 at the end.
Table heroes() {
    Table table{"heroes", {integer("id"), integer("mid"), integer("no"), integer("lv"), integer("exp", 0)}, "id", true};
    auto& columns = table.columns;
    columns.push_back(integer("rank"));
    for (const char* name : {"maxhp", "power", "state"})
        columns.push_back(integer(name, 0));
    for (int slot = 1; slot <= heroEquipSlots; ++slot) {
        columns.push_back(integer(fmt::format("equip{}id", slot), 0));
        columns.push_back(integer(fmt::format("equip{}no", slot), 0));
        columns.push_back(text(fmt::format("equip{}view", slot)));
    }
    // The fallback of 0 for `slot<n>no` has a meaning: `hasWork` in `recipe_check.cpp` takes a
    // slot holding 0 as empty and looks for an item to fill it.
    for (int slot = 1; slot <= materialSlots; ++slot)
        for (const char* part : {"no", "lv", "exp"})
            columns.push_back(integer(fmt::format("slot{}{}", slot, part), 0));
    // The first skill falls back to level 1, the other four to 0.
    for (int skill = 1; skill <= heroSkills; ++skill)
        columns.push_back(integer(fmt::format("skill{}lv", skill), skill == 1 ? 1 : 0));
    for (const char* name :
         {"merGuild", "merTime", "sizukuMAXHP", "sizukuATK", "sizukuMATK", "sizukuDEF", "sizukuMR", "sizukuLUCK"})
        columns.push_back(integer(name, 0));
    return table;
}

/// A column name that a setting gives reaches a statement only when it is a plain name.
bool plainName(std::string_view name) {
    // The ranges are spelled out, so the answer does not depend on the locale and letters beyond
    // ASCII are refused. An empty name is refused as well.
    return !name.empty() && std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
    });
}

// The columns come from the `equipskey` setting, in its order, with repeated names and names that
// are not plain left out. A setting of "id", "no", "no", "a-b" gives `id`, `no` and then the added
// `viewflag`.
Table equips() {
    Table table{"equips", {}, "id", false};
    for (const std::string& name : setting().equipskey)
        if (plainName(name) && !table.has(name)) table.columns.push_back(integer(name));
    // These two are needed whatever the setting says: `id` is the table's key, and
    // `loadEquipsData` puts a condition on `viewflag` in every query.
    for (const char* needed : {"id", "viewflag"})
        if (!table.has(needed)) table.columns.push_back(integer(needed));
    return table;
}

// `recipe` is text because it holds a whole record, which `recipe_check.cpp` parses when it needs
// the ingredients.
Table itemMasters() {
    Table table{"itemMasters",
                {integer("no"), text("name"), integer("type"), integer("grade"), integer("attribute"),
                 text("attackType"), integer("price"), integer("value"), text("recipe"), integer("equipLevel"),
                 integer("soul"), integer("skillID"), integer("skillUID"), text("onlyEquip"), text("onlySex"),
                 integer("color"), text("drop")},
                "no"};
    // The 19 status keys follow the 17 fixed columns. The test keeps a key from being entered
    // twice should a fixed column ever bear its name.
    for (const char* key : statusKeys)
        if (!table.has(key)) table.columns.push_back(integer(key));
    return table;
}

Table slotMasters(std::string name, bool byColor) {
    Table table{std::move(name), {integer("no")}, "no"};
    // An item has a layout for each color, so `no` cannot be the key here and `id` takes its
    // place. The name is read from `table` because the parameter was moved from in the line above.
    if (byColor) table = {table.name, {integer("id"), integer("no"), integer("color")}, "id", true};
    for (int slot = 1; slot <= materialSlots; ++slot)
        table.columns.push_back(integer(fmt::format("slot{}no", slot)));
    return table;
}

// `loadSkillMaster` lays one row of this table over another column by column and builds the names
// `skill<n>name` itself, so a renamed column has to change there too.
Table skillMasters() {
    Table table{"skillMasters", {integer("id")}, "id"};
    for (int skill = 1; skill <= weaponSkills; ++skill) {
        table.columns.push_back(text(fmt::format("skill{}name", skill)));
        table.columns.push_back(integer(fmt::format("skill{}type", skill)));
        table.columns.push_back({fmt::format("skill{}def", skill), Kind::Real, {}});
        table.columns.push_back(text(fmt::format("skill{}dis", skill)));
        table.columns.push_back({fmt::format("skill{}growth", skill), Kind::Real, {}});
        table.columns.push_back(text(fmt::format("skill{}res", skill)));
    }
    return table;
}

Table campaignMasters() {
    return {"campaignMasters",
            {integer("no"), text("name"), integer("type"), integer("mapno"), integer("cate"), text("messe"),
             integer("open"), integer("rule"), text("ruleName"), integer("survival"), text("optionText"),
             integer("chapter")},
            "no"};
}

Table heroMasters() {
    return {"heroMasters",
            {integer("no"), text("name"), text("weaponType"), text("armorType"), integer("gender"), integer("spWeapon"),
             integer("atb"), text("attackType")},
            "no"};
}

Table flags(std::string name) {
    return {std::move(name), {integer("id"), integer("no"), integer("flag")}, "id", true};
}

// Gives 24 shapes: 5 player and flag tables, 10 masters and 9 variants.
std::vector<Table> allShapes() {
    std::vector<Table> masters{
        itemMasters(),
        heroMasters(),
        slotMasters("heroSlotMasters", false),
        slotMasters("equipSlotMasters", true),
        skillMasters(),
        campaignMasters(),
        {"advMasters", {integer("id"), integer("campno"), text("timing"), text("data")}, "id", true},
        {"advTextMasters", {integer("no"), text("data")}, "no"},
        {"advEventTextMasters", {integer("id"), text("memo"), text("data")}, "id", true},
        {"builtData", {text("fileKey"), text("data")}, "fileKey"}};
    std::vector<Table> shapes{items(), heroes(), equips(), flags("tutoChecks"), flags("advChecks")};
    for (const Table& master : masters) {
        shapes.push_back(master);
        // `builtData` is the one master without a variant, so "itemMasters_tw" is a known table
        // and "builtData_tw" is not.
        if (master.name != "builtData") shapes.push_back(master.renamed(master.name + std::string(variantSuffix)));
    }
    return shapes;
}

/// The equipment columns follow the run's settings, which are made before any earlier scene runs.
struct Shapes {
    // The initialiser builds the list as soon as a `Shapes` is made.
    std::vector<Table> all = allShapes();
};

} // namespace

const std::vector<db::Table>& localTableShapes() {
    return perRun<Shapes>().all;
}

// The name has to match in full, variant suffix included.
const db::Table* localTableShape(std::string_view name) {
    for (const Table& table : localTableShapes())
        if (table.name == name) return &table;
    return nullptr;
}

bool isPlayerTable(std::string_view name) {
    return name == "items" || name == "heroes" || name == "equips";
}

// Decided by exclusion, so the language variants count as masters too. A new table that is not a
// master has to be excluded here, or it will be taken for one.
bool isMasterTable(std::string_view name) {
    return localTableShape(name) != nullptr && !isPlayerTable(name) && name != "tutoChecks" && name != "advChecks";
}

} // namespace torva::old
