#pragma once

#include "platform/clock.hpp"
#include "platform/node.hpp"

#include <string>
#include <vector>

namespace torva::old::home {

/// The unit that stands on the earlier home: still and bobbing, or moving in the animated mode. A tap plays its skill
/// frames (animated mode) and types out its next home line in a bubble while the line's voice plays.
class Secretary {
public:
    /// In the group, at the screen's centre plus the unit's offsets; hidden and deaf during the tutorial.
    Secretary(Group parent, bool inTutorial);
    /// The voice ends with the hub.
    ~Secretary();
    Secretary(const Secretary&) = delete;
    Secretary& operator=(const Secretary&) = delete;

    /// The unit number, after the rule for a missing `favorite_pid` has written 16 into it.
    [[nodiscard]] int unit() const { return unit_; }
    [[nodiscard]] int nextLine() const { return line_; }
    [[nodiscard]] bool ready() const { return ready_; }
    [[nodiscard]] Group bubble() const { return bubble_; }
    void tap();

private:
    void readLines();
    void playSkill();
    void closeBubble();
    void speak(const std::string& line);

    Group parent_;
    int unit_ = 16;
    int line_ = 1;
    bool ready_ = false;
    bool animated_ = false;
    std::vector<std::string> lines_;
    Group display_;
    Node standby_;
    Group bubble_;
    int voice_ = -1;
    Timer preload_;
};

/// The secretary's number from `USER_DATA.favorite_pid`, writing 16 there when it holds none.
int resolveSecretary();

} // namespace torva::old::home
