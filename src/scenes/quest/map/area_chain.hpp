#pragma once

#include "scenes/quest/rules/run.hpp"
#include "toolkit/image.hpp"

namespace torva::quest {

/// The nodes of a run's areas, and the token that walks to the next of them.
class AreaChain {
public:
    AreaChain(Group parent, const Run& run, Action onNextNode);

    /// Only the next node ever takes a press.
    void setPressable(bool pressable) const;

    void startWalk(Action onArrival) const;
    void pauseWalk() const;
    void resumeWalk() const;

private:
    Image nextNode_;
    Image token_;
    Point destination_;
};

} // namespace torva::quest
