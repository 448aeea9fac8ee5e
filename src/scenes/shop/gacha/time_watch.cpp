/*
 * Keeps a closing time for each gacha asked about and marks it as over once the server's clock,
 * counted on locally, reaches it. Each usable reply resets that clock and restarts the one timer
 * that all the gachas share.
 */
#include "scenes/shop/gacha/time_watch.hpp"

#include "base/numbers.hpp"
#include "core/server_time.hpp"
#include "scenes/shop/gacha/requests.hpp"

namespace torva::shop::gacha {
namespace {

constexpr double defaultWindowSeconds = 180;

} // namespace

void TimeWatch::limitGachaDetail(const Gacha& gacha) {
    requestTimeWindow(lifetime_, gacha.no, [this, no = gacha.no](const Reply& reply) { takeWindow(no, reply.data()); });
}

void TimeWatch::takeWindow(int gachaNo, const Record& window) {
    const auto now = window["server_time"].asNumber();
    const auto start = window["gacha_time"].asNumber();
    // Without both times nothing is recorded, and the gacha stays open.
    if (!now || !start) return;

    TimeMaster() = floorToInt64(*now);
    // A start of 1000 without a master_time closes at 1180.
    closingTimes_[gachaNo] = *start + window["master_time"].number(defaultWindowSeconds);
    timer_.cancel();
    timer_ = every(lifetime_, 1000, [this] { tick(); });
    tick();
}

void TimeWatch::tick() {
    const double now = static_cast<double>(TimeMaster().value_or(0)) + 1;
    TimeMaster() = floorToInt64(now);
    for (const auto& [gachaNo, closingTime] : closingTimes_)
        if (closingTime <= now) limitOver_.insert(gachaNo);
    // limitOver_ takes its numbers only from closingTimes_, so equal sizes mean that every known
    // window is over.
    if (limitOver_.size() == closingTimes_.size()) timer_.cancel();
}

} // namespace torva::shop::gacha
