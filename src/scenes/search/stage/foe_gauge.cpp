/*
 * Draws a gauge from scratch into a group that the caller hands in: a continuous bar with a name
 * for a boss, ten separate segments for a booster. Both fill by the share that `gaugeShare` gives
 * and print the numbers themselves through `fraction`. Nothing is remembered between calls, so a
 * changed value shows once the gauge is drawn again.
 */
#include "scenes/search/stage/foe_gauge.hpp"

#include "base/numbers.hpp"
#include "core/settings.hpp"
#include "toolkit/gauge.hpp"
#include "toolkit/image.hpp"
#include "toolkit/text.hpp"

namespace torva::search {
namespace {

constexpr Point framePlace{0, -147};
constexpr Point barPlace{-2, -150.5};
// Also serves as the percent that one segment stands for, which works because 10 segments of 10
// percent make 100. Another count would need a separate divisor.
constexpr int segmentCount = 10;

// The value is held at zero, so a boss struck down to -30 of 500 reads "0/500".
std::string fraction(double value, double max) {
    return formatNumber(std::max(0.0, value)) + "/" + formatNumber(max);
}

Shape newBar(Group parent, Color color) {
    return newRect(parent, 180, 10).withScale(0.8, 1.2).filled(color).withAlpha(0.7);
}

Image newSegment(Group frame, std::string_view image, int index) {
    return setImage(frame, image).at(-83 + 18.7 * index, -3).scaledBy(0.9);
}

} // namespace

void drawBossGauge(Group gaugeGroup, std::string_view name, double hp, double maxHp) {
    gaugeGroup.removeChildren();
    newBar(gaugeGroup, black).at(framePlace + Point{-2, -3});
    makeWipeGauge(newBar(gaugeGroup, {1, 0, 0}).at(barPlace), gaugeShare(hp, maxHp));
    newText(gaugeGroup, fraction(hp, maxHp), {.size = 10, .color = white}).at(barPlace);
    newText(gaugeGroup, name, {.size = 12, .color = fontColor, .outline = outlineFull}).at(-2, -130.5).fitWidth(80);
}

void drawFairyGauge(Group gaugeGroup, double value, double max) {
    gaugeGroup.removeChildren();
    const Group frame = newGroup(gaugeGroup).at(framePlace);
    setImage(frame, "image/ui/Search_like.png");
    // A share of 0.75 gives 75: segments 0 to 6 are full, and the remainder of 5 puts the partly
    // filled picture at index 7. A share of 1 leaves no remainder, so nothing lands beyond the
    // tenth place.
    const int percent = floorToInt(gaugeShare(value, max) * 100);
    const int full = percent / segmentCount;
    for (int index = 0; index < segmentCount; ++index) {
        newSegment(frame, "image/ui/Search_enemy_hp0.png", index);
        if (index < full) newSegment(frame, "image/ui/Search_enemy_hp2.png", index);
    }
    if (percent % segmentCount != 0) newSegment(frame, "image/ui/Search_enemy_hp1.png", full).scaledBy(-1, 1);
    newText(gaugeGroup, fraction(value, max), {.size = 10, .color = rgb(81, 62, 42), .outline = outlineWhite})
        .at(-40, -118.5);
}

} // namespace torva::search
