#pragma once

#include "base/record.hpp"
#include "platform/owner.hpp"

namespace torva::home {

/// Tells the player, once on each device, of every feature that their level has opened.
class UnlockNotices {
public:
    UnlockNotices();

    void setNotices(std::vector<Record> notices) { notices_ = std::move(notices); }
    /// Shows those that are due one after the other, from where the last walk stopped.
    void showDue();

private:
    std::vector<Record> notices_;
    std::size_t next_ = 0;
    Lifetime lifetime_;
};

} // namespace torva::home
