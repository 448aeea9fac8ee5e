#pragma once

#include "base/record.hpp"

#include <string>

/// What the earlier gacha decides without the display: costs, what the player holds, where a shortfall leads, and how
/// a draw's results are named and filed.
namespace torva::old::commerce {

/// The earlier numbering: 10001 is the coin and 10002 the crystals, as the server and the head bar count them; 10000,
/// the coin of the later numbering, is still taken for a coin where a price names it.
namespace currency {
inline constexpr int laterCoin = 10000;
inline constexpr int coin = 10001;
inline constexpr int crystal = 10002;
} // namespace currency

/// One draw button: [1] the item paid, [2] the amount, [3] the draws (1 when absent), [4] a badge key.
struct GachaCost {
    int item = 0;
    double amount = 0;
    int draws = 1;
    std::string badge;
};

[[nodiscard]] GachaCost readCost(const Record& entry);

/// Each item counts its own record, 0 without one: 10001 is the earlier coin, so a price in it is met from coins alone,
/// never with the crystals (10002) beside them.
[[nodiscard]] double heldFor(int item, const Record& user);

/// What the confirmation offers.
enum class DrawChoice {
    Draw,      ///< enough held: "はい"
    BuyFirst,  ///< coin or crystals short: "購入する", which leads to the shop
    CloseOnly, ///< another item short: "閉じる" alone
};
[[nodiscard]] DrawChoice drawChoice(const GachaCost& cost, double held);

/// The shop tab that a shortfall of this cost opens: the permanent tab for coin, the charge tab otherwise. It is the
/// pressed button's cost that decides, not the gacha's first one.
inline constexpr int shopTabNormal = 1;
inline constexpr int shopTabCharge = 3;
[[nodiscard]] int shopTabFor(const GachaCost& pressed);

/// Files the paid item's new count: a missing record is made with `no` and `num`.
void fileNewMoney(Record& user, const Record& drawReply);

/// The background of the result screen by the highest rarity drawn.
[[nodiscard]] std::string resultBackground(const Record& maxRare);

/// A result's tap text: the name and " x<quantity>", or the name alone when the draw gave no quantity.
[[nodiscard]] std::string resultCaption(std::string_view name, const Record& quantity);

/// The results to reveal, in order, up to the first gap.
[[nodiscard]] std::vector<Record> revealedResults(const Record& itemDatas);

/// A number with a `roles` row is a unit. The name comes from `roles`, the unit's resources or `items`, else the
/// earlier purse's words and the earlier item master.
[[nodiscard]] bool isUnitResult(int no);
[[nodiscard]] std::string resultName(int no);

/// The list that the scene shows: the event list when asked for and not empty.
[[nodiscard]] bool showsEventList(std::string_view entryCase, const Record& eventList);

/// The gacha whose detail opens at entry: the first of each list with that number, the event one over the normal.
[[nodiscard]] Record gachaToOpen(const Record& normal, const Record& event, int gachaNo);

/// The guaranteed-content plate shows for `tab` 2 with `needCount`, `change_time` and `commit_text`.
[[nodiscard]] bool hasCommitPlate(const Record& gacha);
[[nodiscard]] std::string commitText(const Record& texts);

/// The seconds left until the guaranteed content changes, never below 0.
[[nodiscard]] double secondsUntil(double changeTime, double now);

} // namespace torva::old::commerce

namespace torva::old::commerce {

/// A reward's name in the rates grid: six characters or more become the first six and "...".
[[nodiscard]] std::string cutRewardName(std::string_view name);
/// A reward's count in the rates window: none below 2.
[[nodiscard]] double shownRewardCount(const Record& quantity);
/// The genres that the rates window lists: those with rewards.
[[nodiscard]] std::vector<Record> listedGenres(const Record& contents);
/// Whether the note on gaining the skill by remodelling stands under this slot.
[[nodiscard]] bool skillNeedsRemodel(int slot, const Record& role);

} // namespace torva::old::commerce
