#pragma once

#include "platform/node.hpp"
#include "scenes/battle/rules/presenter.hpp"

namespace torva::battle {

/// The icons of those who are yet to act in this turn, the next one large at the head.
class OrderStrip {
public:
    OrderStrip(Group parent, Point timeLine);

    void draw(std::span<const OrderEntry> order) const;
    void fadeIn(std::span<const OrderEntry> order, Done done) const;

private:
    Group icons_;
};

} // namespace torva::battle
