#include "localserver/handler.hpp"
#include "localserver/old/common/install.hpp"
#include "localserver/old/common/local_database.hpp"

#include <array>

/// "heropage.php": one hero of an earlier account with the totals of its statuses and what it wears, for the hero
/// detail window; any player may look at any other's.
namespace torva::server::old {
namespace {

constexpr std::string_view script = "heropage.php";

constexpr std::array statusKeys{"maxhp",         "STR",       "AGI",           "INT",          "atk",     "matk",
                                "def",           "mr",        "eva",           "ac",           "acBreak", "atkCritical",
                                "magicCritical", "hpRecover", "energyRecover", "hpAbsorption", "passAtk", "passMatk",
                                "luck"};

/// The hero's slots, in the numbering of its row: weapon, body armour, head armour, accessory.
constexpr std::array<std::string_view, 4> slotKeys{"equipWeapon", "equipArmor", "equipHelmet", "equipAcce"};

Record findRow(const Record& rows, std::string_view field, std::int64_t value) {
    for (const Record& row : rows.values())
        if (row[field].integer64() == value) return row;
    return {};
}

Answer heroPage(Call& call) {
    Player* owner = call.findPlayer(call.integer("other", call.integer("mid")));
    if (!owner || !owner->earlier()) return Refusal::noAccount();
    const Record heroes = earlierHeroRows(*owner);
    const Record equips = earlierEquipRows(*owner);
    const Record hero = findRow(heroes, "no", call.integer("cno"));
    if (!hero.isMap()) return Refusal{"キャラクターが見つかりません"};
    Record sum = Record::map({{"no", hero["no"]}});
    for (const std::string_view key : statusKeys)
        sum.set(key, hero[key].number());
    for (std::size_t index = 0; index < slotKeys.size(); ++index) {
        const std::string number = std::to_string(index + 1);
        const Record piece = findRow(equips, "id", hero["equip" + number + "id"].integer64());
        if (!piece.isMap()) continue;
        sum.set(slotKeys[index], piece["no"]);
        Record data = Record::map();
        for (const std::string_view field : {"star", "lv", "color", "atk", "matk", "def", "mr"})
            data.set(field, piece[field].number());
        sum.set(std::string(slotKeys[index]) + "Data", data);
        for (const std::string_view key : statusKeys)
            sum.set(key, sum[key].number() + piece[key].number());
    }
    return Record::map({{"sum", sum}});
}

} // namespace

void installHeroPage(Registry& registry) {
    registry.script(script, "", heroPage);
}

} // namespace torva::server::old
