#pragma once

#include "base/record.hpp"
#include "core/sorting.hpp"

#include <string>
#include <vector>

/// The earlier warehouse's rules, free of the display: which records each tab lists, how they are decorated and
/// sorted, where a cell stands, and what each action yields and files.
namespace torva::old::growth {

/// The warehouse's tabs by number; there is no tab 4.
enum class Tab { Item = 1, Material = 2, Equip = 3, Data = 5 };

/// "ITEM", "MATERIAL", "EQUIP" or "DATA"; any other name, and none, is the equipment tab. The tutorial always opens
/// on the item tab.
[[nodiscard]] Tab tabNamed(std::string_view name, bool inTutorial);
[[nodiscard]] ListKind sortKindOf(Tab tab);

/// The item kinds of the earlier `items` master that the warehouse tells apart.
enum class ItemKind { Plain, Material, Box, Data, Equipment, Other };
[[nodiscard]] ItemKind itemKindOf(int type);

/// Equipment numbers lie strictly between 80000 and 100000.
[[nodiscard]] bool isEquipmentNo(std::int64_t no);
inline constexpr int coinNo = 10001;
inline constexpr int gemNo = 10002;

/// The eight sums of a piece's `status` entries by type; entries of 0 or less and other types add nothing.
[[nodiscard]] Record sortStatusOf(const Record& status);
/// Decorates the records in place as the lists read them: `masterData`, `quality`, `no`, `num`, `item_type`, `icon`,
/// `sortStatus` and `power_count` for a piece; `masterData`, `item_type`, `icon` and `hidden` for an item.
void decorateEquip(Record piece);
void decorateItem(Record item);

/// The tab's records, decorated, in ascending number.
[[nodiscard]] std::vector<Record> selectForTab(Tab tab, const Record& user);

/// The sort in force: the saved choice outside the tutorial, else the tab's default ("砲撃" for equipment, "ID順" for
/// the others).
[[nodiscard]] Record defaultSortChoice(Tab tab);
[[nodiscard]] Record sortChoiceFor(Tab tab, bool inTutorial);
[[nodiscard]] std::vector<Record> sortedForTab(Tab tab, const Record& user, bool inTutorial);

/// Only entries whose `hidden` is 0 and whose `num` is above 0 are drawn.
[[nodiscard]] bool isDrawn(const Record& entry);
/// Cells in a row of the warehouse's grid.
inline constexpr int cellColumns = 5;
/// The cell of the n-th drawn entry (from 0), five to a row: rows of equipment are 70 apart, others 60.
struct Cell {
    double x = 0;
    double y = 0;
};
[[nodiscard]] Cell cellOf(int index, bool equipment);
/// The count an item's icon shows: coin also counts the gems.
[[nodiscard]] double shownCount(const Record& item, const Record& user);
/// A piece's value of the sort key, in its child record or in itself.
[[nodiscard]] Record sortValueOf(const Record& entry, const Record& choice);

/// The count of a number that the player holds: an item's `num` in `items`, or, for an equipment number, the pieces of
/// `equips` of that number (a stack counts its size) with those of `drops` (records `{resid, eid}` of a box opening)
/// that `equips` does not hold yet, for the reply of an opening brings no piece records.
[[nodiscard]] double heldCount(const Record& user, const Record& no, const std::vector<Record>& drops = {});

/// `new_items` of a reply: an entry that `items` lacks is added whole, an entry that it has takes only `num`.
void updateItem(Record items, const Record& reply);

/// A box opening that the server made: the items filed, the box lowered by `open_num` (1 when absent), or set to the
/// count of its own stack among the new items. Returns the count left.
double fileBoxOpening(Record user, Record box, const Record& reply);

/// What taking a piece apart yields per piece: the drops of its type and quality, then, from strengthening level 2,
/// half of each past cost, rounded down, except the coin and halves of 0.
struct Yield {
    int no = 0;
    double count = 0;
};
[[nodiscard]] std::vector<Yield> dismantleYields(const Record& piece, const Record& resolves, const Record& costs);
/// The piece's stack size; a piece without one is a single piece.
[[nodiscard]] int stackSize(const Record& piece);
/// Files a dismantling that the server made: the stack lowered, or the piece gone, and the wearer updated.
void fileDismantling(Record user, Record piece, const Record& reply);

inline constexpr int dataForUnit = 100;
/// The unit that a data item yields.
[[nodiscard]] int unitOfData(int itemNo);
/// Whether the player has that unit: as a unit, as a variant whose `roles` base it is, or as an avatar.
[[nodiscard]] bool ownsUnit(int unitNo, const Record& user);
enum class UnitComposition { Allowed, Owned, TooFew };
[[nodiscard]] UnitComposition unitComposition(int unitNo, double held, const Record& user);
/// Files a composed unit: under its `pid` in `avatars` when `avatar_flag` is 1, else in `partners`.
void fileComposedUnit(Record user, const Record& reply);

/// Files a sale or a conversion: the items, and the money item's new count.
void fileSale(Record user, const Record& reply);

/// The currency item and the amount per piece of an item's `price`.
struct Price {
    int no = coinNo;
    double each = 0;
};
[[nodiscard]] Price priceOf(const Record& itemMaster);
/// Whether the server buys the item: only for a `price` list of a positive amount.
[[nodiscard]] bool sellable(const Record& itemMaster);

/// The reveal of opened boxes waits for each drop to show before it offers "確認"; with nothing to show it offers it
/// at once.
class RevealProgress {
public:
    explicit RevealProgress(int drops) : left_(drops) {}
    /// One drop has shown; true when that was the last.
    bool dropShown();
    [[nodiscard]] bool confirmReady() const { return left_ <= 0; }

private:
    int left_ = 0;
};
/// The rows a reveal's grid of drops holds, five to a row, and how far it scrolls by itself to show the last row.
[[nodiscard]] int revealRows(int drops);
[[nodiscard]] double revealScroll(int drops);

} // namespace torva::old::growth
