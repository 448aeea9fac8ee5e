/*
 * Maps the campaign screen's pages, tabs and sub-tabs onto each other, and judges the reward rows
 * of a list reply. For a reply, measureOf finds the progress, rowsById orders the rows and
 * rowState compares the two; anyClaimable joins these steps for a badge. The pass functions read
 * and write the same user field, so a filed purchase changes what passBuyable answers.
 */
#include "old/commerce/rules/pay_rules.hpp"

#include "old/commerce/rules/shop_rules.hpp"

#include <algorithm>
#include <array>
#include <cmath>

namespace torva::old::commerce {
namespace {

// The order is that of the sub-tabs, since chargePage uses the sub-tab number less 1 as the index.
constexpr std::array<ChargePage, 3> chargePages{{
    {CampaignType::Daily, "毎日チャージ", "報酬獲得まで", true, false},
    {CampaignType::Weekly, "週間チャージ", "報酬獲得まで", true, false},
    {CampaignType::Total, "累計チャージ", "報酬獲得まで ", false, true},
}};

} // namespace

PayPage entryPage(const Record& user) {
    // Both 0 and 1 lead to the first-purchase page, so a bonus that waits to be claimed is still
    // met first; 2 leads to the daily page.
    return user["firstpay"].number() <= 1 ? PayPage::FIRSTPAY : PayPage::DAILYPAY;
}

int tabOf(PayPage page) {
    switch (page) {
    case PayPage::FIRSTPAY: return 1;
    case PayPage::LOGUIN: return 2;
    case PayPage::MONTHLY: return 4;
    default: return 3;
    }
}

PayPage pageOfTab(int tab) {
    switch (tab) {
    case 1: return PayPage::FIRSTPAY;
    case 2: return PayPage::LOGUIN;
    case 4: return PayPage::MONTHLY;
    // Tab 3 opens its first page, so going from TOTALPAY to its tab and back ends at DAILYPAY.
    default: return PayPage::DAILYPAY;
    }
}

int subTabOf(PayPage page) {
    switch (page) {
    case PayPage::DAILYPAY: return 1;
    case PayPage::WEEKLYPAY: return 2;
    case PayPage::TOTALPAY: return 3;
    default: return 0;
    }
}

PayPage pageOfSubTab(int subTab) {
    switch (subTab) {
    case 2: return PayPage::WEEKLYPAY;
    case 3: return PayPage::TOTALPAY;
    default: return PayPage::DAILYPAY;
    }
}

const ChargePage& chargePage(PayPage page) {
    // A page without a sub-tab gives 0, which is raised to 1 so that the index cannot fall to -1;
    // such a page gets the daily entry.
    const int subTab = std::max(subTabOf(page), 1);
    return chargePages[static_cast<std::size_t>(subTab - 1)];
}

RowState rowState(const Record& row, double measure) {
    if (row["openflag"].number() > 1) return RowState::Claimed;
    return measure >= row["value"].number() ? RowState::Claimable : RowState::NotReached;
}

double measureOf(const Record& reply) {
    return reply["loginTotalDay"].present() ? reply["loginTotalDay"].number() : reply["cahrge"].number();
}

std::vector<Record> rowsById(const Record& reply) {
    std::vector<Record> rows;
    for (const Record& row : reply["operate"].valuesByKey())
        if (row.isMap()) rows.push_back(row);
    // Rows with equal `id` keep the order of their keys.
    std::ranges::stable_sort(rows,
                             [](const Record& a, const Record& b) { return a["id"].number() < b["id"].number(); });
    return rows;
}

bool anyClaimable(const Record& reply) {
    const double measure = measureOf(reply);
    return std::ranges::any_of(rowsById(reply),
                               [measure](const Record& row) { return rowState(row, measure) == RowState::Claimable; });
}

int percentOf(double charged, double value) {
    // Keeps the division from a zero or negative value. Above it the share is not capped: 999 of
    // 1000 gives 99, and 1500 of 1000 gives 150.
    if (value <= 0) return 0;
    return static_cast<int>(std::floor(charged / value * 100));
}

bool firstPurchaseWaits(const Record& user) {
    return user["firstpay"].is(1);
}

bool passBuyable(const Record& user, std::string_view field) {
    return !(user[field].number() > 0);
}

void filePassPurchase(Record& user, std::string_view field, const Record& reply) {
    Record items = user.child("items");
    if (items[secondCrystalItem].absent()) items.set(secondCrystalItem, Record::map({{"no", secondCrystalItem}}));
    items[secondCrystalItem].set("num", reply["new_dia"].number());
    // A count above 0 here makes passBuyable false for this field.
    user.set(field, reply["monthlycount"]);
}

} // namespace torva::old::commerce
