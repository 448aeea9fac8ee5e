#pragma once

#include "platform/node.hpp"

namespace torva::team {

/// The swinging arrow beside the chosen one of a column of tabs, which share its parent.
class TabMarker : public Chainable<TabMarker, Group> {
public:
    using Chainable::Chainable;

    void pointAt(Node tab) const { at(tab.position() - Point{25, 0}).shown(true).toFront(); }
};

/// Hidden until it points at a tab.
TabMarker newTabMarker(Group parent);

} // namespace torva::team
