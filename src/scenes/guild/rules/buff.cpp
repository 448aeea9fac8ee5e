/*
 * Works out a guild buff's level, price and effect text, with a missing cost row for the next
 * level standing for the maximum.
 */
#include "scenes/guild/rules/buff.hpp"

#include "base/numbers.hpp"
#include "base/strings.hpp"

namespace torva::guild {

// At level 3 this looks up row 4 of the costs.
Buff::Buff(Record record, const Record& costs)
    : record_(std::move(record)), level_(record_["data"]["level"].number()), next_(costs[floorToInt64(level_ + 1)]) {}

std::string Buff::levelText() const {
    return next_.present() ? "Lv:" + formatNumber(level_) : "Lv:Max";
}

Buff::Raise Buff::raiseWith(double points) const {
    if (next_.empty()) return Raise::AtMaximum;
    // Without a `cost` the points are compared with themselves, which makes the raise possible.
    return points < next_["cost"].number(points) ? Raise::LacksPoints : Raise::Possible;
}

std::string Buff::effectAt(double level) const {
    // A rate of 5 at level 3 puts 15 in the place of "rate".
    return replaceAll(record_["info"].text(), "rate", formatNumber(record_["rate"].number() * level));
}

} // namespace torva::guild
