#pragma once

#include "base/record.hpp"

#include <string>
#include <string_view>
#include <vector>

/// What the purchase-bonus campaign screen decides without the display: the page to show, a row's state, the
/// progress and the badges.
namespace torva::old::commerce {

/// The page kinds, by the numbers that the screen keeps.
enum class PayPage { FIRSTPAY = 1, LOGUIN = 2, TOTALPAY = 3, DAILYPAY = 4, WEEKLYPAY = 5, MONTHLY = 6 };

/// The campaign types of the list requests.
enum class CampaignType { Login = 1, Total = 2, Daily = 3, Weekly = 4 };

/// The first-purchase page while the bonus has not been claimed, else the daily charge page.
[[nodiscard]] PayPage entryPage(const Record& user);

/// The tab, 1 to 4, that is marked while a page shows: the three charge pages share tab 3.
[[nodiscard]] int tabOf(PayPage page);
/// The page that a tab opens.
[[nodiscard]] PayPage pageOfTab(int tab);
/// The sub-tab, 1 daily, 2 weekly, 3 total, of a charge page; 0 for the others.
[[nodiscard]] int subTabOf(PayPage page);
[[nodiscard]] PayPage pageOfSubTab(int subTab);

/// What a charge page shows: its list's campaign type, the word of its captions, the start of its progress text,
/// whether its rows count down to the period's end, and whether a unit reward opens the unit profile.
struct ChargePage {
    CampaignType type;
    std::string_view caption;
    std::string_view progress;
    bool countdown;
    bool unitProfile;
};
[[nodiscard]] const ChargePage& chargePage(PayPage page);

enum class RowState { NotReached, Claimable, Claimed };
/// Claimed once `openflag` is above 1, whatever the measure; claimable once the measure has reached `value`.
[[nodiscard]] RowState rowState(const Record& row, double measure);
/// The measure of a list reply: the login days, or the amount charged.
[[nodiscard]] double measureOf(const Record& reply);
/// The rows of a list reply in ascending `id`; none when the reply carries none.
[[nodiscard]] std::vector<Record> rowsById(const Record& reply);
/// Whether any row of the reply can be claimed now.
[[nodiscard]] bool anyClaimable(const Record& reply);
/// The whole number part of the share of `value` that is charged, in percent.
[[nodiscard]] int percentOf(double charged, double value);

/// The first-purchase badge shows exactly while a purchase has been made and its bonus waits.
[[nodiscard]] bool firstPurchaseWaits(const Record& user);
/// A pass's button takes presses while the pass does not run: `weekly` or `monthly` not above 0.
[[nodiscard]] bool passBuyable(const Record& user, std::string_view field);

/// A pass purchase's reply: the count of the second crystal item becomes `new_dia`, the record made when missing,
/// and the pass field takes `monthlycount`.
void filePassPurchase(Record& user, std::string_view field, const Record& reply);

} // namespace torva::old::commerce
