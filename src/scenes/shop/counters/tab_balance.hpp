#pragma once

#include "base/record.hpp"
#include "toolkit/text.hpp"

namespace torva::shop {

/// The balance of a tab's currency, on a page that is not rebuilt after a purchase.
class TabBalance {
public:
    /// Replaces what the header holds.
    void show(Group header, int item);
    /// Follows a purchase's `new_items`.
    void follow(const Record& newItems);

private:
    void draw() const;

    Group group_;
    int item_ = 0;
    double amount_ = 0;
};

} // namespace torva::shop
