#pragma once

#include "platform/node.hpp"

#include <functional>

/// The count selector of the earlier windows that sell, convert or take apart a stack.
namespace torva::old {

class CountSelector : public Chainable<CountSelector, Group> {
public:
    using Chainable::Chainable;

    [[nodiscard]] int count() const;
    [[nodiscard]] int max() const;
    /// Held within 1 and the maximum; calls back when it changes.
    void setCount(int count) const;
};

using OnCountChange = std::function<void(int count)>;

/// "-10", "-", the count, "+" and "+10" in a row about the origin, 200 wide; it never leaves 1 to the maximum (a
/// maximum below 1 counts as 1). The callback runs after each change, bound to the selector.
CountSelector newCountSelector(Group parent, int max, OnCountChange onChange = {});

} // namespace torva::old
