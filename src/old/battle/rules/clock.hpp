#pragma once

#include <functional>
#include <string>
#include <vector>

/// The battle's own clock: waits counted in ticks of battle time, which advance only while the battle runs.
namespace torva::old::battle {

inline constexpr double fps = 60;
inline constexpr double ticksPerMs = fps / 1000;

class OwnClock {
public:
    /// Completes on the tick after `ms` have passed: a 1000 ms wait on the 61st tick, anything under a tick on the
    /// next.
    void ownTransSet(double ms, std::function<void()> onComplete, std::string tag = {});
    /// Runs one tick. Waits scheduled while it runs are first counted on the next tick.
    void _ownTransPlay();
    void clear() { transList_.clear(); }

    [[nodiscard]] std::size_t pending() const { return transList_.size(); }
    /// Tags whose waits stand still.
    std::vector<std::string> transPauseList;

private:
    struct Entry {
        double time = 0;
        double elapsed = 0;
        std::string tag;
        std::function<void()> onComplete;
    };
    std::vector<Entry> transList_;
};

} // namespace torva::old::battle
