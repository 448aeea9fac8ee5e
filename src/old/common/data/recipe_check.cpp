/*
 * Works out from the player's stock whether an item is at hand, can be crafted or neither, and
 * derives the hero notice from that. `compositionCheck` runs one `Check`, which uses up quantities
 * in its own `Stock` and leaves the local table untouched. `hasWork` asks it about a hero's empty
 * slots and adds the soul counts for recruiting and ranking up. `anyHeroHasWork` stops at the
 * first hero that qualifies, and `equipCheckFunc` shows the answer on a layer.
 */
#include "old/common/data/recipe_check.hpp"

#include "core/earlier_masters.hpp"
#include "old/common/data/local_database.hpp"
#include "old/common/data/local_readers.hpp"
#include "toolkit/image.hpp"

#include <fmt/format.h>

#include <map>

namespace torva::old {
namespace {

// The soul item of a hero has the hero's number plus 60000: hero 12 has item 60012.
constexpr int soulOffset = 60000;
constexpr int firstEnemy = 20000;
constexpr int highestRank = 5;
constexpr int materialSlots = 6;
constexpr int noRankUp = 99999;
constexpr Point noticeAt{117, 434.5};
constexpr std::string_view noticeName = "sign_hero";
/// A recipe that reaches itself goes no deeper than this; past it the item counts as not craftable.
constexpr int deepestRecipe = 32;

/// The stock of one check: read from the local table the first time an item is needed, then drawn down.
class Stock {
public:
    /// Absent when the player has no stack.
    std::optional<double> held(int no) {
        auto found = quantities_.find(no);
        if (found == quantities_.end()) {
            // The missing stack is remembered too, so an item is queried once per check, and later
            // needs see what earlier ones have left.
            const Record row = getDBdataSQLite({.table = "items", .conditions = {{"no", no}}, .limit = 1});
            found = quantities_.emplace(no, row.isMap() ? std::optional(row["qty"].number()) : std::nullopt).first;
        }
        return found->second;
    }
    // Call it only after `held` has given a quantity for this item, since the entry is used
    // without a test.
    void take(int no, double count) { *quantities_[no] -= count; }

private:
    std::map<int, std::optional<double>> quantities_;
};

struct Check {
    Stock stock;
    bool possible = true;
    int crafts = 0;

    // Takes the count from stock or, when the stack is too small, crafts the whole count from the
    // recipe. Say A needs 2 B, B needs 3 C, and the player holds no A, 1 B and 10 C: A is crafted,
    // then 2 B, which takes 6 C and leaves 4. `crafts` ends at 2 and `possible` stays true. Once
    // false, `possible` is never set back.
    void need(int no, double count, int depth = 0) {
        const auto held = stock.held(no);
        if (held && *held >= count) {
            stock.take(no, count);
            return;
        }
        ++crafts;
        const std::string recipe = getITEMMASTER(no)["recipe"].text();
        if (recipe.empty() || depth >= deepestRecipe) {
            possible = false;
            return;
        }
        Record ingredients = Record::parse(recipe)["recipe"];
        // A recipe with one ingredient may give it as a bare map; wrapping it lets the loop treat
        // both forms alike.
        if (ingredients.isMap() && ingredients["no"].present()) ingredients = Record::list({ingredients});
        for (const Record& ingredient : ingredients.values()) {
            const int part = ingredient["no"].integer();
            const double amount = ingredient["qty"].number() * count;
            const auto partHeld = stock.held(part);
            if (!partHeld || *partHeld < amount)
                need(part, amount, depth + 1);
            else
                stock.take(part, amount);
        }
    }
};

// A level equal to `equipLevel` is enough.
bool levelShort(int itemNo, int heroLevel) {
    return heroLevel > 0 && heroLevel < getITEMMASTER(itemNo)["equipLevel"].number();
}

double soulsHeld(int heroNo) {
    const Record row = getDBdataSQLite({.table = "items", .conditions = {{"no", heroNo + soulOffset}}, .limit = 1});
    return row.isMap() ? row["qty"].number() : 0;
}

bool hasWork(const Record& master) {
    const int no = master["no"].integer();
    const Record hero = loadHerosData(no);
    if (hero.absent()) {
        // A hero the player lacks can be recruited only when its soul item has a `soul` count, and
        // holding exactly that many suffices.
        const Record soul = getITEMMASTER(no + soulOffset)["soul"];
        return soul.present() && soulsHeld(no) >= soul.number();
    }
    const Record layout = getDBdataSQLite({.table = "heroSlotMasters", .conditions = {{"no", no}}, .limit = 1});
    if (layout.isMap())
        for (int slot = 1; slot <= materialSlots; ++slot) {
            const std::string column = fmt::format("slot{}no", slot);
            if (!hero[column].is(0)) continue;
            // Each slot is checked against the full stock, so two slots may count on the same
            // single item. That does not matter here, as one fillable slot settles the answer.
            const Composition found = compositionCheck(layout[column].integer(), hero["lv"].integer());
            if (found == Composition::Equip || found == Composition::Craft) return true;
        }
    const int rank = hero["rank"].integer();
    // At rank 1, 20 souls are enough; rank 5 is ruled out before the cost is asked.
    return rank < highestRank && soulsHeld(no) >= heroRankUpSoul(rank);
}

} // namespace

std::string_view compositionName(Composition composition) {
    switch (composition) {
    case Composition::Equip: return "equip";
    case Composition::EquipLvShort: return "equip-lvshort";
    case Composition::Craft: return "craft";
    case Composition::CraftLvShort: return "craft-lvshort";
    case Composition::None: return "none";
    }
    return "none";
}

Composition compositionCheck(int itemNo, int heroLevel) {
    Check check;
    check.need(itemNo, 1);
    const bool shortOfLevel = levelShort(itemNo, heroLevel);
    // `crafts` rises whenever a stack falls short, so 0 means that the item itself was in stock.
    if (check.crafts == 0) return shortOfLevel ? Composition::EquipLvShort : Composition::Equip;
    if (check.possible) return shortOfLevel ? Composition::CraftLvShort : Composition::Craft;
    return Composition::None;
}

int heroRankUpSoul(int rank) {
    switch (rank) {
    case 1: return 20;
    case 2: return 50;
    case 3: return 100;
    case 4: return 150;
    default: return noRankUp;
    }
}

std::optional<int> dragonSoulLvUpNum(int level) {
    if (level < 0 || level > 4) return std::nullopt;
    return (level + 1) * 10;
}

bool anyHeroHasWork() {
    for (const Record& master : getHEROMASTER("all").values())
        if (master["no"].number() < firstEnemy && hasWork(master)) return true;
    return false;
}

void equipCheckFunc(Group layer) {
    // The old mark goes first, so repeated calls never stack marks and it disappears once no hero
    // has work.
    if (const Node shown = layer.find(noticeName); shown.alive()) shown.remove();
    if (anyHeroHasWork()) setImage(layer, "image/ui/general/notice.png").at(noticeAt).named(noticeName);
}

} // namespace torva::old
