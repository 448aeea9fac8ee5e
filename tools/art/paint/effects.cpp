// Lights and blasts. Each is drawn about the origin, within a radius of 50, at a moment from 0 to 1; all frames of an
// animation share a seed, so its random pieces keep their courses.

#include "tools/art/paint/sheet.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace torva::art {
namespace {

// The clamp lets callers pass a sped-up time: hit passes time * 2.5, so its star is full size from
// 0.4 on. The cube makes the start fast, as at 0.5 the result is already 1 - 0.125 = 0.875.
double easeOut(double time) {
    return 1 - std::pow(1 - std::clamp(time, 0.0, 1.0), 3);
}

// Stays at 1 for the first half and then falls evenly to 0, giving 0.5 at 0.75. The clamp also
// holds it at 0 for times past 1, which burst relies on.
double dying(double time) {
    return std::clamp(2 * (1 - time), 0.0, 1.0);
}

// Only the fraction of the time counts, so times past 1 wrap round, as sparkle needs for its
// shifted stars. The result is 0 at whole numbers and 1 half way between, so time 0 and time 1
// match.
double pulse(double time) {
    return std::sin(std::numbers::pi * (time - std::floor(time)));
}

void glow(Sheet& sheet, Color color, double time) {
    sheet.glow(0, 0, 50, color.withAlpha(sheet.recipe.has("frame") ? pulse(time) : 1));
    sheet.glow(0, 0, 22, lighter(color, 0.7).withAlpha(pulse(time)));
}

void twinkle(Sheet& sheet, double x, double y, double radius, Color color) {
    sheet.glow(x, y, radius * 0.9, color.withAlpha(0.7));
    sheet.star(x, y, 4, radius, radius * 0.16).fill(lighter(color, 0.8));
}

void flare(Sheet& sheet, Color color, double time) {
    twinkle(sheet, 0, 0, 50 * pulse(time), color);
}

void rays(Sheet& sheet, Color color, double time) {
    sheet.at(0, 0, 1, 1, time * 20, [&] { sheet.rays(0, 0, 50, 16, color); });
    sheet.glow(0, 0, 26, lighter(color, 0.6));
}

void ring(Sheet& sheet, Color color, double time) {
    sheet.circle(0, 0, 4 + 40 * easeOut(time)).halo(color.withAlpha(dying(time)), 6);
    sheet.stroke(lighter(color, 0.7).withAlpha(dying(time)), 3.5 * (1 - time));
}

void sparks(Sheet& sheet, Color color, double time) {
    for (int spark = 0; spark < 16; ++spark) {
        // Each spark takes two random numbers whatever the time, length first and then angle.
        // Taking a number only at some moments would shift the later ones and make the sparks jump
        // between frames.
        const double reach = sheet.between(28, 49) * easeOut(time);
        sheet.at(0, 0, 1, 1, sheet.between(0, 360), [&] {
            sheet.move(reach * (0.3 + 0.7 * time), 0)
                .line(reach, 0)
                .stroke(lighter(color, 0.5).withAlpha(dying(time)), 1.4);
        });
    }
}

void hit(Sheet& sheet, Color color, double time) {
    sheet.glow(0, 0, 46, color.withAlpha(1 - time));
    const double size = 44 * easeOut(time * 2.5);
    sheet.at(0, 0, 1, 1, sheet.between(0, 90), [&] {
        sheet.star(0, 0, 7, size, size * 0.34 * (1 - time))
            .fill(Ink::radial(0, 0, size, {white.withAlpha(dying(time)), color.withAlpha(1 - time)}));
    });
    sparks(sheet, color, time);
}

void slash(Sheet& sheet, Color color, double time) {
    sheet.at(0, 0, 1, 1, sheet.between(20, 70), [&] {
        const double tip = -46 + 92 * easeOut(time * 2);
        const double tail = -46 + 80 * time * time;
        // The tip has crossed to 46 by time 0.5, when the tail is only at -46 + 20 = -26. The
        // lower edge's control point rises from -2 to -20, where it meets the upper edge's, so the
        // blade thins to a line.
        sheet.move(tail, 6).bend((tail + tip) / 2, -20, tip, 6).bend((tail + tip) / 2, -20 + 18 * (1 - time), tail, 6);
        sheet.halo(color.withAlpha(dying(time)), 6).fill(lighter(color, 0.8).withAlpha(dying(time)));
    });
    sparks(sheet, color, time);
}

void puffs(Sheet& sheet, Color color, double time, double reach) {
    for (int puff = 0; puff < 12; ++puff) {
        const double angle = sheet.between(0, 2 * std::numbers::pi);
        const double distance = sheet.between(0.2, 1) * reach * easeOut(time);
        const double x = distance * std::cos(angle);
        const double y = distance * std::sin(angle) - 4 * time;
        // The added 0.15 gives the puffs some size at time 0, about 0.39 of the full radius,
        // although they all still sit at the centre.
        const double radius = sheet.between(0.5, 0.8) * reach * easeOut(time + 0.15);
        sheet.circle(x, y, radius)
            .fill(Ink::radial(
                x, y, radius,
                {lighter(color, 0.25).withAlpha(color.a), color, color.withAlpha(color.a * 0.8), color.withAlpha(0)}));
    }
}

void smoke(Sheet& sheet, Color color, double time) {
    puffs(sheet, color.withAlpha(0.7 * dying(time)), time, 27);
}

void burst(Sheet& sheet, Color color, double time) {
    // The three layers go from large and dark to small and bright, so their order matters. The
    // faster clocks put the inner ones out first: the core is gone at 1 / 1.6 = 0.625, the middle
    // at about 0.83.
    puffs(sheet, hex(0x3a3436).withAlpha(0.7 * dying(time)), time, 26);
    puffs(sheet, color.withAlpha(dying(time * 1.2)), time, 21);
    puffs(sheet, lighter(mix(color, theme::gold, 0.6), 0.5).withAlpha(dying(time * 1.6)), time, 14);
    sparks(sheet, color, time);
}

void sparkle(Sheet& sheet, Color color, double time) {
    for (int star = 0; star < 12; ++star) {
        const double x = sheet.between(-36, 36);
        const double y = sheet.between(-28, 38) - 10 * time;
        // Each star is shifted by a twelfth of a cycle against the one before, while the second
        // pulse brings them all up and down together.
        twinkle(sheet, x, y, 0.1 + sheet.between(5, 12) * pulse(time + star / 12.0) * pulse(time), color);
    }
}

void aura(Sheet& sheet, Color color, double time) {
    const double strength = pulse(time);
    sheet.glow(0, 6, 44, color.withAlpha(0.6 * strength));
    sheet.ellipse(0, 34 - 56 * time, 34, 8).halo(color.withAlpha(strength), 4).stroke(white.withAlpha(strength), 1.2);
    for (int streak = 0; streak < 14; ++streak) {
        const double x = sheet.between(-32, 32);
        const double y = sheet.between(-6, 24) - 42 * time;
        sheet.move(x, y).line(x, y + 22).stroke(
            Ink::down(y, y + 22, {lighter(color, 0.7).withAlpha(strength), color.withAlpha(0)}), 1.6);
    }
}

void bolt(Sheet& sheet, Color color, double time) {
    sheet.move(0, -46);
    // The seven joints are 11 apart and end at y = 31, near the light drawn below. The cosine
    // swings each joint sideways within its own random bound.
    for (int joint = 1; joint <= 7; ++joint)
        sheet.line(sheet.between(-13, 13) * std::cos(time * 14 + joint), -46 + joint * 11);
    sheet.halo(color.withAlpha(dying(time)), 6).stroke(white.withAlpha(dying(time)), 2);
    sheet.glow(0, 28, 22, color.withAlpha(dying(time)));
}

void spinner(Sheet& sheet, Color color, double time) {
    for (int dot = 0; dot < 10; ++dot)
        sheet.at(0, 0, 1, 1, 360 * time - dot * 32,
                 [&] { sheet.circle(38, 0, 8 - dot * 0.5).fill(color.withAlpha(1 - dot * 0.09)); });
}

void beam(Sheet& sheet, Color color, double time) {
    sheet.faded(Ink::down(-50, 50, {transparent, white.withAlpha(pulse(time))}), [&] {
        sheet.box({-50, -50, 100, 100})
            .fill(Ink::across(-50, 50,
                              {color.withAlpha(0), color.withAlpha(0.5), lighter(color, 0.7), color.withAlpha(0.5),
                               color.withAlpha(0)}));
    });
}

void sweep(Sheet& sheet, Color color, double time) {
    const double reach = 50 * easeOut(time);
    sheet.box({-reach, -12, 2 * reach, 24})
        .fill(Ink::across(-reach, reach, {color.withAlpha(0), color, color, color.withAlpha(0)}));
}

/// The effect is stretched over the whole image.
template <void (*effect)(Sheet&, Color, double), unsigned usualColor>
void drawEffect(Sheet& sheet) {
    // The effects draw from -50 to 50, so the origin moves to the middle and each side is scaled
    // on its own. On a 200 by 100 image, x = -50 lands at 100 - 50 * 2 = 0.
    const Box box = sheet.area();
    sheet.at(box.middleX(), box.middleY(), box.width / 100, box.height / 100, 0,
             [&] { effect(sheet, sheet.color(hex(usualColor)), sheet.progress()); });
}

void drawTyping(Sheet& sheet) {
    const Box box = sheet.area();
    // The edge runs to 1.3 widths so that the soft band, 0.2 wide, has left the label by the end.
    // On a width of 100, progress 0.5 puts the edge at 65 and full ink up to 45.
    const double edge = box.width * 1.3 * sheet.progress();
    sheet.faded(Ink::across(edge - box.width * 0.2, edge, {white, transparent}),
                [&] { sheet.label(box.inset(3), sheet.color(theme::paper)); });
}

constexpr unsigned plain = 0xffffff;
constexpr unsigned fiery = 0xff8a33;
constexpr unsigned golden = 0xffd96a;
constexpr unsigned icy = 0x6fdcff;

constexpr ImageStyle styles[] = {
    {"glow", drawEffect<glow, plain>},
    {"flare", drawEffect<flare, plain>},
    {"rays", drawEffect<rays, golden>},
    {"ring", drawEffect<ring, icy>},
    {"hit", drawEffect<hit, fiery>},
    {"slash", drawEffect<slash, icy>},
    {"smoke", drawEffect<smoke, 0xd5dae2>},
    {"burst", drawEffect<burst, fiery>},
    {"sparkle", drawEffect<sparkle, golden>},
    {"aura", drawEffect<aura, golden>},
    {"bolt", drawEffect<bolt, golden>},
    {"spinner", drawEffect<spinner, plain>},
    {"beam", drawEffect<beam, golden>},
    {"sweep", drawEffect<sweep, plain>},
    {"typing", drawTyping},
};

} // namespace

std::span<const ImageStyle> effectStyles() {
    return styles;
}

} // namespace torva::art
