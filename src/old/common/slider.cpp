/*
 * Puts text rows under the toolkit's slider and rewrites them whenever the count moves. The state
 * is attached to the root group, so a `GaugeObject` is only a handle and its methods look the
 * state up on each call. After building, `makeGaugeObject` draws the rows once itself; later the
 * slider's callback and `reset` do it.
 */
#include "old/common/slider.hpp"

#include "core/game_state.hpp"
#include "toolkit/press.hpp"
#include "toolkit/text.hpp"

namespace torva::old {
namespace {

constexpr double firstRowY = 32;
constexpr double rowStep = 20;
constexpr double titleX = -100;
constexpr double iconX = 22;
constexpr double valueX = 84;
constexpr double iconSide = 16;

struct RowTexts {
    GaugeRow row;
    Text value;
};

struct GaugeState {
    Slider slider;
    int max = 0;
    std::vector<RowTexts> rows;
    Button button;

    // The guard gives 0 for an empty range, whatever the slider itself reports.
    [[nodiscard]] int count() const { return max > 0 ? slider.count() : 0; }

    static double held(int no) { return USER_DATA()["items"][no]["num"].number(); }

    void show() const {
        for (const RowTexts& texts : rows) {
            // With a price of 50 and a count of 3 the value is 150; a row with `no` ignores both
            // and reads the holding afresh at each redraw.
            const double value = texts.row.no ? held(*texts.row.no) : count() * texts.row.price;
            texts.value.setText(Record(value).text() + texts.row.counter);
        }
    }

    /// Only when the maximum changes, so that the caller's own disabling of the button holds between.
    void enableButton() const {
        const bool usable = max > 0;
        setTouchFlag(button, usable);
        if (usable)
            button.resetEffect();
        else
            button.changeEffect();
    }
};

Text addRow(Group root, const GaugeRow& row, double y) {
    newText(root, row.title, {.size = 12, .color = white}).anchored(anchor::left).at(titleX, y);
    if (!row.icon.empty()) setImage(root, row.icon).sized(iconSide, iconSide).at(iconX, y);
    return newText(root, "", {.size = 12, .color = white}).anchored(anchor::right).at(valueX, y);
}

} // namespace

int GaugeObject::count() const {
    const auto* state = attached<GaugeState>();
    return state ? state->count() : 0;
}

int GaugeObject::max() const {
    const auto* state = attached<GaugeState>();
    return state ? state->max : 0;
}

void GaugeObject::reset(int max) const {
    auto* state = attached<GaugeState>();
    if (!state) return;
    // Stored before the slider resets, so that a redraw during the reset already uses the new
    // maximum.
    state->max = max;
    state->slider.reset(max);
    state->show();
    state->enableButton();
}

std::string GaugeObject::rowText(int row) const {
    const auto* state = attached<GaugeState>();
    if (!state || row < 0 || row >= static_cast<int>(state->rows.size())) return {};
    return state->rows[row].value.text();
}

GaugeObject makeGaugeObject(Group parent, Point at, int max, GaugeDescription description) {
    const GaugeObject root{newGroup(parent).at(at).named("gauge").id()};
    GaugeState& state = root.attach<GaugeState>();
    state.max = max;
    state.button = description.button;
    // Finds the state through the root instead of holding a reference, and does nothing if it is
    // gone.
    state.slider = torva::makeGaugeObject(root, max, [root](int) {
        if (const auto* current = root.attached<GaugeState>()) current->show();
    });
    for (std::size_t i = 0; i < description.textGroup.size(); ++i) {
        const GaugeRow& row = description.textGroup[i];
        // The third row (i = 2) lands at 32 + 20 * 2 = 72.
        state.rows.push_back({row, addRow(root, row, firstRowY + rowStep * static_cast<double>(i))});
    }
    state.show();
    state.enableButton();
    return root;
}

} // namespace torva::old
