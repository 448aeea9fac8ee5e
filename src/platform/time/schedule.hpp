#pragma once

#include "platform/owner.hpp"

#include <algorithm>
#include <optional>
#include <vector>

namespace torva::detail {

/// Frame times are sums of sixtieths, so a moment counts as reached when it is missed by a rounding error.
inline constexpr double timeTolerance = 1e-6;

/// What timers and tweens have in common: an owner, a moment that they count from, and a pause that moves it.
struct Scheduled {
    Owner owner;
    double dueMs = 0;
    std::uint64_t id = 0;
    std::optional<double> pausedAtMs;
    bool ended = false;

    [[nodiscard]] bool active() const { return !ended && owner.alive(); }
    [[nodiscard]] bool isDue(double nowMs) const { return !pausedAtMs && nowMs + timeTolerance >= dueMs && active(); }
    void pause(double nowMs) { pausedAtMs = pausedAtMs.value_or(nowMs); }
    void resume(double nowMs) { dueMs += nowMs - std::exchange(pausedAtMs, std::nullopt).value_or(nowMs); }
};

/// Entries in the order of their making. They stay where they are until `sweep`, so callbacks may add and end them
/// during a pass.
template <class Entry>
class Schedule {
public:
    std::uint64_t add(Entry entry) {
        entry.id = ++lastId_;
        entries_.push_back(std::make_unique<Entry>(std::move(entry)));
        return lastId_;
    }

    /// Null unless the entry is active.
    [[nodiscard]] Entry* find(std::uint64_t id) const {
        const auto found =
            std::partition_point(entries_.begin(), entries_.end(), [id](const auto& entry) { return entry->id < id; });
        return found != entries_.end() && (*found)->id == id && (*found)->active() ? found->get() : nullptr;
    }

    /// Visits the active entries, but not those that the visits add.
    template <class Visit>
    void forEach(Visit visit) const {
        for (std::size_t index = 0, count = entries_.size(); index < count; ++index)
            if (entries_[index]->active()) visit(*entries_[index]);
    }

    [[nodiscard]] int count() const {
        int count = 0;
        forEach([&](const Entry&) { ++count; });
        return count;
    }

    /// Hands over the entries that are finished; what their callbacks hold may add new ones as it is destroyed.
    void sweep(std::vector<std::shared_ptr<void>>& released) {
        for (auto& entry : entries_)
            if (!entry->active()) released.push_back(std::move(entry));
        std::erase(entries_, nullptr);
    }

    void endAll() {
        for (auto& entry : entries_)
            entry->ended = true;
    }

private:
    std::vector<std::unique_ptr<Entry>> entries_;
    std::uint64_t lastId_ = 0;
};

} // namespace torva::detail
