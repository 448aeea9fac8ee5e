#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

/// The battle's own clock: waits and timed changes counted in ticks of battle time, which advance only while the
/// battle runs.
namespace torva::old::battle {

inline constexpr double fps = 60;
inline constexpr double ticksPerMs = fps / 1000;

/// A value that an entry of the clock moves, reached through its object: `read` gives nothing once the object has
/// lost it (a removed display object).
struct ClockProperty {
    std::function<std::optional<double>()> read;
    std::function<void(double)> write;
    double target = 0;
    /// A scale that comes out at exactly 0 is set as 0.0001.
    bool scale = false;
    std::optional<double> start;
};

class OwnClock {
public:
    /// Completes on the tick after `ms` have passed: a 1000 ms wait on the 61st tick, anything under a tick on the
    /// next.
    void ownTransSet(double ms, std::function<void()> onComplete, std::string tag = {});
    /// The same, moving each property in a straight line from where it stands at its first tick to its target. Each
    /// tick until the time is out sets start + (target - start) / time x elapsed; none is set at completion, so the
    /// last value set stands. An entry whose object has lost a property ends at once, without its completion.
    void ownTransSet(double ms, std::vector<ClockProperty> properties, std::function<void()> onComplete,
                     std::string tag = {});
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
        std::vector<ClockProperty> properties;
    };
    /// Sets each property for the entry's elapsed ticks; false when one of them has gone.
    static bool step(Entry& entry);
    std::vector<Entry> transList_;
};

} // namespace torva::old::battle
