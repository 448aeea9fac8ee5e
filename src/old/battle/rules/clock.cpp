#include "old/battle/rules/clock.hpp"

#include <algorithm>

namespace torva::old::battle {

void OwnClock::ownTransSet(double ms, std::function<void()> onComplete, std::string tag) {
    transList_.push_back({.time = ms * ticksPerMs, .tag = std::move(tag), .onComplete = std::move(onComplete)});
}

void OwnClock::_ownTransPlay() {
    std::vector<Entry> batch = std::move(transList_);
    transList_.clear();
    std::vector<Entry> kept;
    for (Entry& entry : batch) {
        if (!entry.tag.empty() && std::ranges::find(transPauseList, entry.tag) != transPauseList.end()) {
            kept.push_back(std::move(entry));
            continue;
        }
        entry.elapsed += 1;
        if (entry.elapsed <= entry.time) {
            kept.push_back(std::move(entry));
            continue;
        }
        if (entry.onComplete) entry.onComplete();
    }
    for (Entry& entry : kept)
        transList_.push_back(std::move(entry));
}

} // namespace torva::old::battle
