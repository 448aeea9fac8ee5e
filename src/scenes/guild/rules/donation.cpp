/*
 * Decides what a player can donate, keeps what has been picked, and does the sums for levels and
 * coins. An `Offering` gathers the gifts, writes them into the request with `list()` and, after a
 * confirmed donation, takes the same gifts out of the user's data with `handOver()`. Equipment is
 * handled as single pieces known by `eid`, dishes as stacks known by `no`.
 */
#include "scenes/guild/rules/donation.hpp"

#include "base/numbers.hpp"
#include "base/strings.hpp"
#include "core/units.hpp"

namespace torva::guild {
namespace {

bool isEquipment(const Record& thing) {
    return thing["eid"].present();
}

std::string idOf(const Record& thing) {
    return thing[isEquipment(thing) ? "eid" : "no"].text();
}

// Compares ids and not records, so a thing read anew from the user's data still finds its gift.
auto findGift(auto& gifts, const Record& thing) {
    return std::ranges::find(gifts, idOf(thing), [](const Offering::Gift& gift) { return idOf(gift.thing); });
}

} // namespace

std::span<const MaterialKind> materialKinds() {
    // The rows have to follow the numbers of `Material`, starting at 1, because `kindOf` uses the
    // number less 1 as its index.
    static const MaterialKind kinds[] = {{Material::Weapon, "weapon", "武器", "攻撃"},
                                         {Material::Armor, "armor", "防具", "防御"},
                                         {Material::Dinner, "dinner", "料理", "HP"},
                                         {Material::Coin, "coin", "グロー", "会心率"}};
    return kinds;
}

const MaterialKind& kindOf(Material material) {
    return materialKinds()[static_cast<std::size_t>(material) - 1];
}

bool atMaximum(const Record& level) {
    return level["next_exp"].number() <= 0;
}

double levelShare(const Record& level) {
    // The maximum is tested first, which also keeps a `next_exp` of 0 out of the division. 30 of
    // 120 gives 0.25.
    return atMaximum(level) ? 1 : std::clamp(level["now_exp"].number() / level["next_exp"].number(), 0.0, 1.0);
}

std::vector<Record> donatable(Material material, const Record& user) {
    const bool dishes = material == Material::Dinner;
    std::vector<Record> things = user[dishes ? "dinner" : "equips"].values();
    std::erase_if(things, [&](const Record& thing) {
        // A genre up to 1 is a weapon and a higher one is armor; dishes skip this test.
        const bool otherKind = !dishes && (thing["genre"].number() <= 1) != (material == Material::Weapon);
        // A thing without `num` counts as one, so single pieces of equipment aren't dropped as
        // used up.
        return otherKind || thing["num"].number(1) <= 0 || !isListed(thing) || isLocked(thing) || wearerOf(thing);
    });
    return things;
}

int Offering::countOf(const Record& thing) const {
    const auto gift = findGift(gifts_, thing);
    return gift == gifts_.end() ? 0 : gift->selectNum;
}

int Offering::count() const {
    int sum = 0;
    for (const Gift& gift : gifts_)
        sum += gift.selectNum;
    return sum;
}

double Offering::gain() const {
    double sum = 0;
    for (const Gift& gift : gifts_)
        sum += gift.exp * gift.selectNum;
    return sum;
}

// Taking a thing out also forgets the count chosen for it.
void Offering::toggle(const Record& thing, double exp) {
    if (const auto gift = findGift(gifts_, thing); gift != gifts_.end())
        gifts_.erase(gift);
    else
        gifts_.push_back({thing, exp});
}

void Offering::changeCount(const Record& thing, int step) {
    if (const auto gift = findGift(gifts_, thing); gift != gifts_.end())
        gift->selectNum = std::clamp(gift->selectNum + step, 1, std::max(thing["num"].integer(), 1));
}

// Equipment 812 and three of dish 5 become "812/5,3".
std::string Offering::list() const {
    std::vector<std::string> items;
    for (const Gift& gift : gifts_)
        items.push_back(isEquipment(gift.thing) ? idOf(gift.thing)
                                                : fmt::format("{},{}", idOf(gift.thing), gift.selectNum));
    return join(items, "/");
}

void Offering::handOver(const Record& user) const {
    for (const Gift& gift : gifts_) {
        if (isEquipment(gift.thing)) {
            // Donated equipment is marked as hidden and its entry is not erased, while a dish
            // merely loses the donated number.
            hideUnit(user["equips"][idOf(gift.thing)], Hidden::Donated);
        } else {
            Record dish = user["dinner"][idOf(gift.thing)];
            dish.set("num", dish["num"].number() - gift.selectNum);
        }
    }
}

// The cap is the highest `exp` in the table, wherever its row stands. With a cap of 1000, a level
// starting at 600, 150 gained in it and a gain of 250, the sum is exactly 1000 and counts as
// reached.
bool reachesCap(const Record& levelTable, const Record& level, double gain) {
    double cap = 0;
    for (const Record& row : levelTable.values())
        cap = std::max(cap, row["exp"].number());
    return levelTable[level["level"].integer()]["exp"].number() + level["now_exp"].number() + gain >= cap;
}

CoinRate CoinRate::at(const Record& levelTable, const Record& level, double coins) {
    const double price = levelTable[level["level"].integer()]["coin_exp"].number(1);
    const double lacking = level["next_exp"].number() - level["now_exp"].number();
    // Offers no more points than the level still lacks. At a price of 10 with 50 lacking, 320
    // coins allow 32 points and 800 coins allow 50.
    return {price, floorToInt(coins < lacking * price ? coins / price : lacking)};
}

} // namespace torva::guild
