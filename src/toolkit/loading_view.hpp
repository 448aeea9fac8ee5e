#pragma once

#include "platform/node.hpp"

namespace torva {

/// Covers the screen with a gauge and changing tips while a long preparation runs.
class LoadingView : public Chainable<LoadingView, Group> {
public:
    using Chainable::Chainable;

    /// Closes the view when the total is reached.
    void updateGauge(double now, double total) const;
    /// Only the first call acts.
    void closeFunc() const;
};

/// `onClosed` runs once the view has faded out; not when it is removed with its parent.
LoadingView newLoadingView(Group parent, std::string_view caption = {}, Action onClosed = {});

[[nodiscard]] std::vector<std::string> getTipsText();

} // namespace torva
