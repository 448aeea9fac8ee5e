/*
 * Builds the warehouse tabs' lists from the player's `items` and `equips`, and files the server's
 * replies to opening a box, dismantling, composing a unit and selling. A list is made by
 * decorating the stored records in place from the masters, choosing those of the tab and then
 * applying the saved or default sort choice. Later steps lean on that decoration: dismantling
 * yields read a piece's `masterData` and `quality`, and `isDrawn` reads `hidden` and `num`.
 * Replies carry new totals for items, so filing them replaces counts and does not add to them.
 */
#include "old/growth/rules/warehouse.hpp"

#include "core/game_state.hpp"
#include "core/saved_files.hpp"
#include "old/common/sort_window.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <optional>

namespace torva::old::growth {
namespace {

// `sortStatusOf` uses a name's place here as the index of its sum, so names and sums stay paired
// by position.
constexpr std::string_view summedTypes[] = {"hp",           "atk",      "def",  "anti_tank",
                                            "anti_missile", "guidance", "crit", "crit_dam"};
constexpr int columns = cellColumns;
constexpr double cellWidth = 60;
constexpr int firstDataNo = 100000;

bool inList(std::initializer_list<int> list, int value) {
    return std::ranges::find(list, value) != list.end();
}

// The field is either a list, whose first entry counts, or a single value.
int firstFaction(const Record& typePowerer) {
    return typePowerer.isList() ? typePowerer[1].integer() : typePowerer.integer();
}

/// What a piece takes from the masters by its number: its item row, and its equipment row with the item's `info`.
struct PieceMasters {
    Record item;
    Record master;
};

// The equipment row is cloned because `info` is written into it, which would otherwise change the
// master itself. A number without an equipment row gets an empty map, so that there is something
// to write into.
PieceMasters mastersOfPiece(const Record& resid) {
    PieceMasters masters{.item = _getMaster("items", resid), .master = _getMaster("equips", resid).clone()};
    if (!masters.master.isMap()) masters.master = Record::map();
    masters.master.set("info", masters.item["info"]);
    return masters;
}

// Gives a piece the same fields as an item (`no`, `num`, `item_type`, `icon`), so that sorting and
// drawing can treat both alike. The `num` of 1 lets it pass the count test of `isDrawn`; the size
// of a stack is kept apart in `equip_num`.
void decorateEquipWith(Record piece, const PieceMasters& masters) {
    piece.set("masterData", masters.master);
    piece.set("quality", masters.item["quality"]);
    piece.set("no", piece["resid"]);
    piece.set("num", 1);
    piece.set("item_type", masters.item["type"]);
    piece.set("icon", masters.item["icon"]);
    piece.set("sortStatus", sortStatusOf(piece["status"]));
    piece.set("power_count", firstFaction(masters.master["type_powerer"]));
}

} // namespace

// The tutorial overrides the name, and a name that is not known leads to the equipment tab.
Tab tabNamed(std::string_view name, bool inTutorial) {
    if (inTutorial) return Tab::Item;
    if (name == "ITEM") return Tab::Item;
    if (name == "MATERIAL") return Tab::Material;
    if (name == "DATA") return Tab::Data;
    return Tab::Equip;
}

ListKind sortKindOf(Tab tab) {
    return tab == Tab::Equip ? ListKind::Equip : ListKind::Item;
}

// `Equipment` and `Other` belong to none of the item tabs. `selectForTab` passes -1 for an item
// without a type, which lands in `Other` and so is left out.
ItemKind itemKindOf(int type) {
    switch (type) {
    case 1: return ItemKind::Plain;
    case 2:
    case 3:
    case 4:
    case 5: return ItemKind::Material;
    case 6: return ItemKind::Box;
    case 7:
    case 9: return ItemKind::Data;
    case 8: return ItemKind::Equipment;
    default: return ItemKind::Other;
    }
}

bool isEquipmentNo(std::int64_t no) {
    // Both ends are excluded: 80001 to 99999 are equipment, 80000 and 100000 are not.
    return no > 80000 && no < firstDataNo;
}

// Adds up the positive values by type: atk 5, atk 3 and hp -2 give atk 8 and hp 0. Each listed
// type gets an entry even when its sum is 0, so sorting by it finds a number on every piece; types
// not listed are dropped.
Record sortStatusOf(const Record& status) {
    std::array<double, std::size(summedTypes)> sums{};
    for (const Record& entry : status.values()) {
        const auto type = std::ranges::find(summedTypes, entry["type"].text());
        const double value = entry["val"].number();
        if (type != std::end(summedTypes) && value > 0) sums[static_cast<std::size_t>(type - summedTypes)] += value;
    }
    Record record = Record::map();
    for (std::size_t index = 0; index < sums.size(); ++index)
        record.set(summedTypes[index], sums[index]);
    return record;
}

void decorateEquip(Record piece) {
    decorateEquipWith(piece, mastersOfPiece(piece["resid"]));
}

void decorateItem(Record item) {
    const Record master = _getMaster("items", item["no"]);
    item.set("masterData", master);
    item.set("item_type", master["type"]);
    item.set("icon", master["icon"]);
    const std::int64_t no = item["no"].integer64();
    // An item with none left is marked 2, except for numbers from 80000 to 100000, which stay at
    // 0. The mark is worked out anew at each decoration, so an item that is restocked loses it.
    const bool gone = item["num"].number() <= 0 && (no < 80000 || no > firstDataNo);
    item.set("hidden", gone ? 2 : 0);
}

// Returns the tab's records, ordered by `no`, before any sort choice. Hidden or used-up entries
// are still among them; `isDrawn` tells them apart.
std::vector<Record> selectForTab(Tab tab, const Record& user) {
    std::vector<Record> list;
    if (tab == Tab::Equip) {
        // Pieces of one number share what they read of the masters, which nothing changes once it is decorated.
        std::map<std::string, PieceMasters, std::less<>> byNumber;
        for (const Record& piece : user["equips"].values())
            if (piece.isMap()) {
                const Record resid = piece["resid"];
                auto found = byNumber.find(resid.text());
                // The masters are read and cloned once per number, so pieces of the same number
                // hold the same `masterData` record: writing to one piece's would show on the
                // others.
                if (found == byNumber.end()) found = byNumber.emplace(resid.text(), mastersOfPiece(resid)).first;
                decorateEquipWith(piece, found->second);
                list.push_back(piece);
            }
    } else {
        for (const Record& item : user["items"].values()) {
            if (!item.isMap()) continue;
            // Must come before the kind is read, because `item_type` is set by it.
            decorateItem(item);
            const ItemKind kind = itemKindOf(item["item_type"].integer(-1));
            const int no = item["no"].integer();
            const bool wanted = tab == Tab::Item ? (kind == ItemKind::Plain || kind == ItemKind::Box) &&
                                                       !inList({10001, 10002, 10003, 10004}, no)
                                : tab == Tab::Material ? kind == ItemKind::Material
                                                       : kind == ItemKind::Data;
            if (wanted) list.push_back(item);
        }
    }
    return tableSort(std::move(list), "no");
}

// `sortChild` names the sub-record in which `sortValueOf` looks up the key: attack comes from the
// sums in `sortStatus`, the number from `masterData`.
Record defaultSortChoice(Tab tab) {
    if (tab == Tab::Equip)
        return Record::map({{"sortKey", "atk"},
                            {"sortKeyName", "砲撃"},
                            {"sortChild", "sortStatus"},
                            {"order", sortOrderName(SortOrder::Descending)},
                            {"is_filter", 0}});
    return Record::map({{"sortKey", "no"},
                        {"sortKeyName", "ID順"},
                        {"sortChild", "masterData"},
                        {"order", sortOrderName(SortOrder::Ascending)},
                        {"is_filter", 0}});
}

Record sortChoiceFor(Tab tab, bool inTutorial) {
    if (inTutorial) return defaultSortChoice(tab);
    // The file is named by list kind and not by tab, so the three item tabs share one saved
    // choice.
    const Record saved =
        loadSavedRecord(perServer(std::string("sort_data_") + std::string(listKindName(sortKindOf(tab)))));
    if (!saved.isMap() || saved["sortKey"].absent()) return defaultSortChoice(tab);
    // Cloned so that filling in `is_filter` leaves the loaded record as it was.
    Record choice = saved.clone();
    if (choice["is_filter"].absent()) choice.set("is_filter", 0);
    return choice;
}

std::vector<Record> sortedForTab(Tab tab, const Record& user, bool inTutorial) {
    return applySortChoice(selectForTab(tab, user), sortKindOf(tab), sortChoiceFor(tab, inTutorial));
}

bool isDrawn(const Record& entry) {
    return entry["hidden"].is(0) && entry["num"].number() > 0;
}

// The first entry of the second row, at index `columns`, stands at x 0 and y 100 for equipment, or
// y 90 for items.
Cell cellOf(int index, bool equipment) {
    const int row = index / columns;
    return {(index % columns) * cellWidth, 30 + row * (equipment ? 70.0 : 60.0)};
}

// The coin's entry shows coins and gems together; the stored counts stay separate.
double shownCount(const Record& item, const Record& user) {
    const double count = item["num"].number();
    if (item["no"].is(coinNo)) return count + user["items"][gemNo]["num"].number();
    return count;
}

Record sortValueOf(const Record& entry, const Record& choice) {
    const std::string child = choice["sortChild"].text();
    const std::string key = choice["sortKey"].text();
    return child.empty() ? entry[key] : entry[child][key];
}

double heldCount(const Record& user, const Record& no, const std::vector<Record>& drops) {
    // Items are counted by their `num`; equipment has no such total, so its pieces are summed by
    // stack, without those marked hidden 2.
    if (!isEquipmentNo(no.integer64())) return user["items"][no.integer64()]["num"].number();
    double count = 0;
    for (const Record& piece : user["equips"].values())
        if (piece.isMap() && piece["resid"] == no && !piece["hidden"].is(2)) count += stackSize(piece);
    for (const Record& drop : drops)
        if (drop["resid"] == no && (drop["eid"].absent() || !user["equips"][drop["eid"].integer64()].isMap())) ++count;
    return count;
}

// `num` is the new total: an item at 5 with a record of 8 ends at 8. An entry that exists keeps
// its other fields, while a new one holds just three and lacks the decoration until `decorateItem`
// runs.
void updateItem(Record items, const Record& reply) {
    for (const Record& record : reply["new_items"].values()) {
        const std::int64_t no = record["no"].integer64();
        if (Record entry = items[no]; entry.isMap())
            entry.set("num", record["num"]);
        else
            items.set(no, Record::map({{"no", record["no"]}, {"num", record["num"]}, {"itid", record["itid"]}}));
    }
}

double fileBoxOpening(Record user, Record box, const Record& reply) {
    std::optional<double> counted;
    for (const Record& record : reply["new_items"].values()) {
        SetUserData(record);
        if (record["no"] == box["no"]) counted = record["num"].number();
    }
    const double opened = reply["open_num"].number(1);
    // `box` may be another record than the stored one, so the count is written to both below. For
    // a stack of 5 with `open_num` 3 and no row for the box in the reply, 5 − 3 leaves 2; if the
    // reply has a row with 2, that is taken and nothing is subtracted. A missing `open_num` counts
    // as 1.
    Record stored = user["items"][box["no"].integer64()];
    // Where the new items carry the box's own stack, its count is already what is left.
    const double left = counted.value_or((stored.isMap() ? stored : box)["num"].number() - opened);
    if (stored.isMap()) stored.set("num", left);
    box.set("num", left);
    return left;
}

// Lists what the `resolves` rows give for the piece's type and quality, then half of the
// strengthening costs of the levels below its own. The two parts are not merged, so one item can
// appear in both. The piece must be decorated first.
std::vector<Yield> dismantleYields(const Record& piece, const Record& resolves, const Record& costs) {
    const int type = piece["masterData"]["type"].integer();
    const int quality = piece["quality"].integer();
    std::vector<Yield> yields;
    for (const Record& row : resolves.values())
        if (row["type"].is(type) && row["quality"].is(quality))
            for (const Record& drop : row["drop"].values())
                yields.push_back({drop[1].integer(), drop[2].number()});
    const int level = piece["strenlevel"].integer();
    if (level < 2) return yields;
    std::map<int, double> refunds;
    std::vector<int> order;
    for (const Record& row : costs.values()) {
        if (!row["type"].is(type) || !row["rare"].is(quality) || row["level"].integer() >= level) continue;
        for (const Record& cost : row["cost"].values()) {
            const int no = cost[1].integer();
            // Each cost is halved and rounded down by itself, before summing: costs of 5 and 3
            // give 2 + 1 = 3, not 4. Coins are not given back.
            const double half = std::floor(cost[2].number() / 2);
            if (no == coinNo || half <= 0) continue;
            // `refunds` sorts by number, so `order` keeps the sequence in which the costs were
            // met.
            if (!refunds.contains(no)) order.push_back(no);
            refunds[no] += half;
        }
    }
    for (const int no : order)
        yields.push_back({no, refunds[no]});
    return yields;
}

int stackSize(const Record& piece) {
    return piece["equip_num"].present() ? piece["equip_num"].integer() : 1;
}

void fileDismantling(Record user, Record piece, const Record& reply) {
    // With both fields in the reply, part of a stack is taken: 5 less a `sell_count` of 2 leaves
    // 3, and the piece is hidden once nothing is left. Otherwise the whole piece goes. It stays in
    // the record marked 2, the mark that `heldCount` skips.
    if (reply["sell_count"].present() && reply["equip_num"].present()) {
        const int left = stackSize(piece) - reply["sell_count"].integer();
        piece.set("equip_num", left);
        if (left <= 0) piece.set("hidden", 2);
    } else {
        piece.set("hidden", 2);
    }
    updateItem(user.child("items"), reply);
    // A piece that nobody wears is done here. For a worn one, the wearer takes the status values
    // that the reply carries and loses the entry of the piece's slot.
    if (piece["pid"].number() <= 0) return;
    Record wearer = user["partners"][piece["pid"].integer64()];
    if (!wearer.isMap()) return;
    if (reply["chara_status"].present()) wearer.set("status", reply["chara_status"]);
    if (reply["chara_statusDetail"].present()) wearer.set("statusDetail", reply["chara_statusDetail"]);
    wearer.child("equip_list").erase(piece["slot"].text());
}

int unitOfData(int itemNo) {
    // Item 100016 belongs to unit 16.
    return itemNo - firstDataNo;
}

bool ownsUnit(int unitNo, const Record& user) {
    for (const Record& unit : user["partners"].values()) {
        const int no = unit["no"].integer();
        if (no == unitNo) return true;
        // A unit wearing an avatar is listed under the avatar's number, so numbers above 1000 are
        // also compared by their base unit.
        if (no > 1000 && _getMaster("roles", no)["base"].is(unitNo)) return true;
    }
    return std::ranges::any_of(user["avatars"].values(), [&](const Record& avatar) { return avatar["no"].is(unitNo); });
}

UnitComposition unitComposition(int unitNo, double held, const Record& user) {
    // Ownership is asked first, so an owned unit is reported as such however much data is held.
    if (ownsUnit(unitNo, user)) return UnitComposition::Owned;
    return held >= dataForUnit ? UnitComposition::Allowed : UnitComposition::TooFew;
}

void fileComposedUnit(Record user, const Record& reply) {
    const Record unit = reply["getCharaData"];
    if (!unit["pid"].asNumber()) return;
    // Filed by `pid`, among the avatars when `avatar_flag` is 1 and among the units otherwise. A
    // reply without a numeric `pid` files nothing.
    user.child(unit["avatar_flag"].is(1) ? "avatars" : "partners").set(unit["pid"].integer64(), unit);
}

void fileSale(Record user, const Record& reply) {
    Record items = user.child("items");
    updateItem(items, reply);
    if (!reply["target_moneyNo"].asNumber()) return;
    const std::int64_t money = reply["target_moneyNo"].integer64();
    // Written after the item rows, so `new_money` decides the final count even if those rows held
    // the same currency. It is a total, not the gain.
    if (Record entry = items[money]; entry.isMap())
        entry.set("num", reply["new_money"]);
    else
        items.set(money, Record::map({{"no", money}, {"num", reply["new_money"]}}));
}

// A list gives the currency's number and then the amount: {20, 50} is 50 of item 20. A bare number
// is an amount in coins, but `sellable` accepts the list form alone.
Price priceOf(const Record& itemMaster) {
    const Record price = itemMaster["price"];
    if (!price.isList()) return {coinNo, price.number()};
    return {price[1].integer(coinNo), price[2].number()};
}

bool sellable(const Record& itemMaster) {
    return itemMaster["price"].isList() && priceOf(itemMaster).each > 0;
}

bool RevealProgress::dropShown() {
    // Once the count has reached 0 further calls change nothing, so true comes back just once, for
    // the drop that completes the reveal.
    if (left_ <= 0) return false;
    return --left_ == 0;
}

int revealRows(int drops) {
    // Rounds up, so a partly filled last row counts as a whole one; no drops need no row.
    return (drops + columns - 1) / columns;
}

double revealScroll(int drops) {
    // Three rows fit without scrolling and each further one adds 60: five rows scroll by 120.
    return std::max(0, revealRows(drops) - 3) * 60.0;
}

} // namespace torva::old::growth
