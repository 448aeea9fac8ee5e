/*
 * Draws one material's level, experience and bonus around its gauge, and animates the gauge after
 * a donation. `reached_` keeps the level the gauge last headed for, from which `raiseTo` works out
 * how often it must fill. The figures change at once, while the level label counts up with the
 * gauge.
 */
#include "scenes/guild/donation/material_gauge.hpp"

#include "platform/tween.hpp"
#include "scenes/common/guide/gauge_update.hpp"
#include "scenes/guild/widgets.hpp"

namespace torva::guild {

MaterialGauge::MaterialGauge(const Layout& layout, const MaterialKind& kind, const Record& level)
    : gauge_(makeWipeGauge(layout[kind.name + "GaugeMain"], levelShare(level))), reached_(level["level"].integer()) {
    const Node track = layout[kind.name + "GaugeBg"];
    const Group group = newGroup(track.parent()).at(track.position());
    setImage(group, fmt::format("image/ui/Guild_GvG_icon0{}.png", static_cast<int>(kind.material)))
        .scaledBy(0.3)
        .at(-82, -6);
    level_ = newLabel(group, level["level"].text(), 10, rightOf(newLabel(group, kind.label + " Lv", 9, {-60, -13}), 1));
    nowExp_ = newOutlined(group, "", 8).anchored(anchor::right).at(-4, 0);
    newOutlined(group, "/", 8);
    nextExp_ = newOutlined(group, "", 8).anchored(anchor::left).at(4, 0);
    newFigure(group, kind.bonus, 8, {88, -3}, lightBlue).fitWidth(23);
    buff_ = newFigure(group, "", 10, {124, -3});
    showFigures(level);
}

void MaterialGauge::raiseTo(const Record& level) {
    showFigures(level);
    // From level 3 to 5 the gauge wraps twice and the label goes 3, 4, 5. A record without a level
    // keeps the old one, so nothing wraps.
    const int from = std::exchange(reached_, level["level"].integer(reached_));
    tween::cancel(gauge_);
    // A run cut short may have left the label behind, so it is set to the level that run was
    // heading for.
    level_.setText(std::to_string(from));
    gaugeUpdate(gauge_,
                {.wraps = std::max(reached_ - from, 0),
                 .progress = levelShare(level),
                 .onEnd = [text = level_, to = reached_] { text.setText(std::to_string(to)); },
                 .onWrap = [text = level_] { text.setText(std::to_string(Record(text.text()).integer() + 1)); }});
}

void MaterialGauge::showFigures(const Record& level) const {
    nowExp_.setText(atMaximum(level) ? "-" : level["now_exp"].text());
    nextExp_.setText(atMaximum(level) ? "-" : level["next_exp"].text());
    buff_.setText(level["buff"].text() + "%UP");
}

} // namespace torva::guild
