#pragma once

#include "platform/node.hpp"

#include <optional>

namespace torva {

/// Chooses a quantity from 1 to a maximum, by dragging or with a plus and a minus button.
class Slider : public Chainable<Slider, Group> {
public:
    using Chainable::Chainable;

    [[nodiscard]] int count() const;
    /// Returns to 1, perhaps of a new maximum, and calls back.
    void reset(std::optional<int> max = {}) const;
};

struct SliderOptions {
    std::optional<double> gaugeHeight; ///< The vertical scale of the line.
};

/// Hears every change and every move of a drag; the slider is its owner.
using OnCount = std::function<void(int count)>;

/// `makeGaugeObject(panel, owned, [this](int count) { showPrice(count); }).at(0, 60)`.
Slider makeGaugeObject(Group parent, int max, OnCount onChange = {}, const SliderOptions& options = {});
/// The same on the head bar's art.
Slider _makeGaugeObject(Group parent, int max, OnCount onChange = {}, const SliderOptions& options = {});

} // namespace torva
