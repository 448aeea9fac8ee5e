/*
 * Turns the server's records into gachas and prices, and works out what each roll button sells.
 * gachaListFrom builds the sorted list, and the offers are then chosen from a gacha's own costs
 * and steps together with the server's map of current steps. Nothing is stored here, so the result
 * depends on the map passed in.
 */
#include "scenes/shop/gacha/rules/gacha.hpp"

#include <algorithm>

namespace torva::shop::gacha {
namespace {

std::vector<Cost> costsFrom(const Record& entries) {
    std::vector<Cost> costs;
    for (const Record& entry : entries.valuesByKey())
        costs.push_back(Cost::from(entry));
    return costs;
}

} // namespace

Cost Cost::from(const Record& entry) {
    // Positions count from 1. An entry [7, 300] gives item 7, amount 300 and no count, which
    // rolls() reads as 1.
    return {entry[1].integer(), entry[2].integer(), entry[3].asInteger(), entry[4].asInteger()};
}

Gacha Gacha::from(const Record& record) {
    Gacha gacha{.no = record["no"].integer(),
                .place = record["view_no"].integer(),
                .logo = record["img"].text(),
                .stepUp = record["gacha_type"].is(2) || record["gacha_type"].is(3),
                .timeLimited = record["limit_time"].number() > 0,
                .period = {record["end_time_text"].text(), record["end_text_x"].number(-130),
                           record["end_text_y"].number(190), record["end_text_scale"].number(11)},
                .costs = costsFrom(record["costs"]),
                .steps = costsFrom(record["step_cost"])};
    for (const Record& name : record["mainImg"].valuesByKey())
        gacha.banners.push_back(name.text());
    return gacha;
}

std::vector<Gacha> gachaListFrom(const Record& records) {
    std::vector<Gacha> list;
    for (const Record& record : records.values())
        list.push_back(Gacha::from(record));
    // Stable, so gachas with the same place keep the order they were read in.
    std::ranges::stable_sort(list, {}, &Gacha::place);
    return list;
}

std::optional<Cost> currentStep(const Gacha& gacha, const Record& steps) {
    const int step = steps[gacha.no].integer();
    // With five steps, step 3 gives index 2, while 0 and 6 give nothing.
    if (!gacha.stepUp || step < 1 || step > std::ssize(gacha.steps)) return std::nullopt;
    return gacha.steps[static_cast<std::size_t>(step - 1)];
}

Cost offerOf(const Gacha& gacha, const Cost& entry, const Record& steps) {
    return entry.rolls() == 1 ? entry : currentStep(gacha, steps).value_or(entry);
}

std::optional<Cost> nextOffer(const Gacha& gacha, const Cost& paid, const Record& rollReply, const Record& steps) {
    const double limit = rollReply["limitCountMaster"].number();
    // A limit of 0 means none. At 3 of 3 there is no further offer.
    if (limit > 0 && rollReply["limitCount"].number() >= limit) return std::nullopt;
    if (!gacha.stepUp) return paid;
    // The price paid plays no part for a step-up gacha. The reply's costData serves only when the
    // map gives no valid step.
    if (const auto step = currentStep(gacha, steps)) return step;
    if (rollReply["costData"].empty()) return std::nullopt;
    return Cost::from(rollReply["costData"]);
}

} // namespace torva::shop::gacha
