#pragma once

#include "platform/node.hpp"

namespace torva::home {

/// The favourite character's lines, spoken in turn.
class HomeVoice {
public:
    /// Stops the line that still plays, and shows the next in that group until it has been spoken.
    void speak(Group bubble);

private:
    int line_ = 1;
    int channel_ = 0;
    Lifetime speech_;
};

} // namespace torva::home
