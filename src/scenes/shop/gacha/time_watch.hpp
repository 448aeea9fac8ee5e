#pragma once

#include "base/calendar.hpp"
#include "base/record.hpp"
#include "platform/clock.hpp"
#include "scenes/shop/gacha/rules/gacha.hpp"

#include <map>
#include <set>

namespace torva::shop::gacha {

/// Learns when each time-limited gacha closes, and advances `TimeMaster` for as long as it lives.
class TimeWatch {
public:
    /// Asks the server for the gacha's window.
    void limitGachaDetail(const Gacha& gacha);
    /// A gacha whose window is not known counts as open: the server has the last word.
    [[nodiscard]] bool isOpen(const Gacha& gacha) const { return !limitOver_.contains(gacha.no); }

private:
    void takeWindow(int gachaNo, const Record& window);
    void tick();

    Lifetime lifetime_;
    Timer timer_;
    std::map<int, double> closingTimes_;
    std::set<int> limitOver_;
};

} // namespace torva::shop::gacha
