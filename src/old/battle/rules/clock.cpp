/*
 * Counts the battle's waits tick by tick and runs their completions. Each tick takes the whole
 * list away first, so completions can schedule new waits while it is being worked through.
 */
#include "old/battle/rules/clock.hpp"

#include <algorithm>

namespace torva::old::battle {

void OwnClock::ownTransSet(double ms, std::function<void()> onComplete, std::string tag) {
    ownTransSet(ms, {}, std::move(onComplete), std::move(tag));
}

void OwnClock::ownTransSet(double ms, std::vector<ClockProperty> properties, std::function<void()> onComplete,
                           std::string tag) {
    transList_.push_back({.time = ms * ticksPerMs,
                          .tag = std::move(tag),
                          .onComplete = std::move(onComplete),
                          .properties = std::move(properties)});
}

bool OwnClock::step(Entry& entry) {
    for (ClockProperty& property : entry.properties) {
        const std::optional<double> now = property.read ? property.read() : std::nullopt;
        if (!now) return false;
        if (!property.start) property.start = *now;
        // Entries shorter than one tick complete without coming here, so time is at least 1.
        double value = *property.start + (property.target - *property.start) / entry.time * entry.elapsed;
        if (property.scale && value == 0) value = 0.0001;
        property.write(value);
    }
    return true;
}

void OwnClock::_ownTransPlay() {
    // A completion that calls ownTransSet fills the emptied list, not the one being walked.
    std::vector<Entry> batch = std::move(transList_);
    transList_.clear();
    std::vector<Entry> kept;
    for (Entry& entry : batch) {
        // A held entry keeps its elapsed ticks and resumes from there.
        if (!entry.tag.empty() && std::ranges::find(transPauseList, entry.tag) != transPauseList.end()) {
            kept.push_back(std::move(entry));
            continue;
        }
        entry.elapsed += 1;
        if (entry.elapsed <= entry.time) {
            if (step(entry)) kept.push_back(std::move(entry));
            continue;
        }
        if (entry.onComplete) entry.onComplete();
    }
    // Entries carried over follow those scheduled during this tick.
    for (Entry& entry : kept)
        transList_.push_back(std::move(entry));
}

} // namespace torva::old::battle
