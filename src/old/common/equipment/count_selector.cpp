/*
 * Shows a count from 1 to a maximum with four step buttons. The state is attached to the
 * selector's group, so handles with the same id, such as those the button handlers capture, share
 * one count. Later changes all go through `setCount`, which keeps the range and reports.
 */
#include "old/common/equipment/count_selector.hpp"

#include "toolkit/button.hpp"
#include "toolkit/text.hpp"

#include <algorithm>

namespace torva::old {
namespace {

constexpr double buttonHeight = 24;
constexpr Color stepFill = rgb(40, 60, 86);

struct Step {
    const char* label;
    int by;
    double x;
    double width;
};

constexpr Step steps[] = {{"-10", -10, -82, 36}, {"-", -1, -44, 30}, {"+", 1, 44, 30}, {"+10", 10, 82, 36}};

struct SelectorState {
    int count = 1;
    int max = 1;
    Text shown;
    OnCountChange onChange;
};

} // namespace

int CountSelector::count() const {
    const auto* state = attached<SelectorState>();
    // 0 marks a handle without state, since a real count is at least 1.
    return state ? state->count : 0;
}

int CountSelector::max() const {
    const auto* state = attached<SelectorState>();
    return state ? state->max : 0;
}

void CountSelector::setCount(int count) const {
    auto* state = attached<SelectorState>();
    if (!state) return;
    // At 5, "-10" asks for -5 and gets 1; pressed again, it changes nothing and `onChange` is not
    // called.
    const int held = std::clamp(count, 1, state->max);
    if (held == state->count) return;
    state->count = held;
    state->shown.setText(std::to_string(held));
    if (state->onChange) state->onChange(held);
}

CountSelector newCountSelector(Group parent, int max, OnCountChange onChange) {
    const CountSelector selector{newGroup(parent).named("countSelector").id()};
    SelectorState& state = selector.attach<SelectorState>();
    // Raised to 1 at least, because `std::clamp` needs an upper bound not below the lower.
    state.max = std::max(max, 1);
    state.onChange = std::move(onChange);
    newRoundedRect(selector, 48, buttonHeight, 4).filled(rgb(12, 18, 28)).stroked(1, rgb(90, 120, 150));
    state.shown = newText(selector, "1", {.size = 13, .color = white});
    for (const Step& step : steps)
        makeRectButton(selector, step.label,
                       {.width = step.width, .height = buttonHeight, .fill = stepFill, .size = 12})
            .at(step.x, 0)
            .onPress([selector, by = step.by] { selector.setCount(selector.count() + by); });
    return selector;
}

} // namespace torva::old
