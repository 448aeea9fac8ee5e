/*
 * Answers questions about characters, equipment, boosters and items from the fields of their
 * records, adding rows of the master tables where the record alone is not enough. Apart from
 * `hideUnit`, which writes the `hidden` field that `isListed` reads, the functions only read. The
 * list functions filter with the same small tests that callers can use on a single record, and the
 * portrait functions share one rule for choosing between avatar and character.
 */
#include "core/units.hpp"

#include "core/game_state.hpp"
#include "core/settings.hpp"

#include <algorithm>
#include <fmt/format.h>
#include <functional>

namespace torva {
namespace {

constexpr int lastLowClass = 5;
constexpr int firstCharacter = 100;
constexpr int usableItemType = 1;
constexpr int boxItemType = 4;

// The filter works on a separate vector of the values, so the collection itself keeps all its
// entries.
std::vector<Record> valuesWhere(const Record& collection, bool (*keep)(const Record&)) {
    auto values = collection.values();
    std::erase_if(values, std::not_fn(keep));
    return values;
}

bool wearsAvatar(const Record& chara) {
    return chara["avatar_no"].number() > 0;
}

} // namespace

// 5 is still a low class, 6 to 99 are high classes, and 100 is the first character. There is no
// lower bound, so 0 counts as a low class as well.
CharaTier charaTier(int no) {
    if (no <= lastLowClass) return CharaTier::LowClass;
    return no < firstCharacter ? CharaTier::HighClass : CharaTier::Character;
}

bool isProtagonist(int no) {
    return charaTier(no) != CharaTier::Character;
}

bool isAvatar(const Record& unit) {
    return unit["is_equip"].isSet();
}

bool isFairy(const Record& equipOrFairy) {
    return equipOrFairy["break_level"].present();
}

void hideUnit(Record unit, Hidden reason) {
    unit.set("hidden", static_cast<int>(reason));
}

bool isListed(const Record& unit) {
    return unit["hidden"].number() <= 0;
}

std::vector<Record> listedUnits(const Record& collection) {
    return valuesWhere(collection, isListed);
}

bool isLocked(const Record& unit) {
    return unit["is_lock"].number() > 0;
}

// A `chara_no` of 0 or below means that nobody wears the unit.
std::optional<int> wearerOf(const Record& unit) {
    const int no = unit["chara_no"].integer();
    return no > 0 ? std::optional(no) : std::nullopt;
}

std::vector<Record> heldStacks(const Record& collection) {
    return valuesWhere(collection, [](const Record& stack) { return stack["num"].number() > 0; });
}

std::vector<Record> listedItems() {
    auto items = heldStacks(USER_DATA()["items"]);
    // The bound is inclusive: stamina and every item numbered below it are left out.
    std::erase_if(items, [](const Record& item) { return item["no"].number() <= ITEM_STAMINA; });
    return items;
}

bool isBox(const Record& item) {
    return item["type"].is(boxItemType);
}

// Whatever is neither usable nor a box counts as material, including a type that has no constant
// here.
bool isMaterial(const Record& item) {
    return !item["type"].is(usableItemType) && !isBox(item);
}

// The top level is consulted only when the unit has no `status` at all, not when `status` merely
// lacks this one value.
Record statusOf(const Record& unit, std::string_view type) {
    return unit["status"].orElse(unit)[type];
}

bool canWear(const Record& chara, const Record& equip) {
    const Record master = _getMaster("equip_master", equip["no"]);
    const int only = master["limit_chara_no"].integer();
    // A positive `limit_chara_no` shuts out everyone else, but the named character must still pass
    // the class test below.
    if (only > 0 && !chara["no"].is(only)) return false;
    // The piece's own `equip_type` goes before the type in its master row. If the type lists no
    // classes, nobody can wear the piece.
    const Record type = _getMaster("equip_type_master", equip["equip_type"].orElse(master["type"]));
    return std::ranges::any_of(type["equip_class"].values(),
                               [&](const Record& allowed) { return chara["class"].is(allowed.number()); });
}

// The skill type may be given as a word or as a number; anything else yields no type.
std::optional<SkillType> skillTypeOf(const Record& skill) {
    const Record type = skill["skill_type"];
    if (type.is("active") || type.is(1)) return SkillType::Active;
    if (type.is("passive") || type.is(2)) return SkillType::Passive;
    return std::nullopt;
}

std::optional<int> maxLevelOfRank(int rank) {
    for (const Record& row : _getMaster("rank_up_master").values())
        if (row["rank"].is(rank)) return row["max_level"].asInteger();
    return std::nullopt;
}

std::string_view levelTableOf(int charaNo) {
    switch (charaTier(charaNo)) {
    case CharaTier::LowClass: return "lowchara_player_lv_master";
    case CharaTier::HighClass: return "highchara_player_lv_master";
    case CharaTier::Character: break;
    }
    return "chara_lv_master";
}

double LevelProgress::share() const {
    // A `needed` of 0 or less counts as full, which also keeps the division from running on zero.
    return last || needed <= 0 ? 1 : std::clamp(gained / needed, 0.0, 1.0);
}

// The table holds totals, so both figures are differences from the total at this level. If level 3
// starts at 300 and level 4 at 500, an `exp` of 350 gives 50 gained of 200 needed, a share of
// 0.25.
LevelProgress levelProgress(const Record& table, int level, double exp) {
    const double reachedAt = table[level]["exp"].number();
    // Widened before the addition, so that the highest int cannot overflow. A missing next row is
    // what marks the last level, and `needed` then stays 0.
    const Record next = table[std::int64_t{level} + 1];
    if (next.absent()) return {.gained = exp - reachedAt, .last = true};
    return {.gained = exp - reachedAt, .needed = next["exp"].number() - reachedAt};
}

std::string itemIconPath(const Record& no) {
    return fmt::format("image/document/icon/{}.png", no.text());
}

std::string charaIconPath(const Record& no) {
    return fmt::format("image/document/icon/icon_chr_{}.png", no.text());
}

std::string classIconPath(const Record& vehicleClass) {
    return fmt::format("image/ui/icon_job_{}.png", vehicleClass.text());
}

std::string skillIconPath(const Record& icon) {
    const std::string name = icon.text();
    return fmt::format("image/document/icon/skill/{}.png", name.empty() ? "skill_icon_1_1" : name);
}

namespace {

/// An avatar's own record, as a reward shows it, is numbered as an avatar.
Record avatarNumberOf(const Record& unit) {
    // Tested first, so that an avatar's record is known by its own `no` even if it also has an
    // `avatar_no`. The empty record at the end means that the character's own portrait applies.
    if (isAvatar(unit)) return unit["no"];
    return wearsAvatar(unit) ? unit["avatar_no"] : Record();
}

} // namespace

std::string portraitPath(const Record& chara) {
    if (const Record avatar = avatarNumberOf(chara); avatar.present())
        return fmt::format("image/document/avatar/avatar_{}.png", avatar.text());
    return fmt::format("image/document/chara/chr_{}.png", chara["no"].text());
}

Record portraitMaster(const Record& chara) {
    // Chosen by the same function as in `portraitPath`, so that the placements belong to the
    // picture shown; a change to the choice must reach both.
    const Record avatar = avatarNumberOf(chara);
    return avatar.present() ? _getMaster("avatar_master", avatar) : _getMaster("chara_master", chara["no"]);
}

} // namespace torva
