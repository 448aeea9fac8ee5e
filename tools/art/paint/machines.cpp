// Tanks, the enemy's war machines, boosters, buildings and crates, each in a square of 100 units.

#include "tools/art/paint/sheet.hpp"

#include <array>
#include <cmath>
#include <fmt/format.h>
#include <numbers>

namespace torva::art {
namespace {

// The bare metal shared by the painters for tracks, joints and barrels, which keeps it the same
// whatever paint a machine gets.
constexpr Color gunmetal = hex(0x3c4350);

/// A plate of metal between two heights, lit from above.
Canvas& armour(Sheet& sheet, std::string_view path, Color color, double top, double bottom) {
    // The outline goes first and the fill covers its inner half, so only the outer part remains as
    // a thin dark edge.
    sheet.path(path).stroke(darker(color, 0.82), 1.3);
    // The shading runs between the heights given by the caller, not the outline's own, so plates
    // given the same heights are lit as one body. The canvas is returned so that a caller can add
    // a stroke or draw within the plate.
    return sheet.fill(Ink::down(top, bottom, {lighter(color, 0.28), color, darker(color, 0.42)}));
}

// Three layers: a dark socket, a glow reaching 3.2 radii, and the lens last so that the glow does
// not wash it out.
void lamp(Sheet& sheet, double x, double y, double radius, Color color) {
    sheet.circle(x, y, radius * 1.3).fill(theme::ink);
    sheet.glow(x, y, radius * 3.2, color.withAlpha(0.8));
    sheet.circle(x, y, radius).fill(Ink::radial(x, y, radius, {white, color, darker(color, 0.3)}));
}

// Paints onto the shape laid down just before the call, so it has to follow its plate directly.
// Sixteen faint blots, dark and pale in turn, are scattered over the heights of turret and hull.
void camouflage(Sheet& sheet, Color color) {
    sheet.within([&] {
        for (int blot = 0; blot < 16; ++blot) {
            const double x = sheet.between(5, 90);
            const double y = sheet.between(30, 66);
            sheet.at(x, y, 1, 1, -30, [&] {
                sheet.ellipse(0, 0, 7, 2.6).fill((blot % 2 == 0 ? darker(color, 0.6) : theme::paper).withAlpha(0.16));
            });
        }
    });
}

// The lowest layer of the tank: shadow, track and wheels. The hull's lower plate later covers the
// track's upper edge.
void drawTracks(Sheet& sheet, Color color) {
    sheet.ellipse(46, 80, 45, 3).fill(black.withAlpha(0.35));
    armour(sheet, "M12 62H80Q90 64 85 72L77 79H15L7 72Q2 64 12 62Z", darker(gunmetal, 0.4), 62, 80)
        .stroke(gunmetal, 1.6);
    const int wheels = sheet.random.between(5, 7);
    for (int wheel = 0; wheel < wheels; ++wheel) {
        // Spreads the wheels evenly from 18 to 74 whatever their number: five stand 14 apart,
        // seven about 9.3. 56.0 keeps the division from dropping fractions, and the count must
        // stay above one to avoid dividing by zero.
        const double x = 18 + 56.0 * wheel / (wheels - 1);
        sheet.circle(x, 73, 4.6)
            .fill(darker(color, 0.25))
            .stroke(theme::ink, 1)
            .circle(x, 73, 1.5)
            .fill(lighter(color, 0.3));
    }
}

// Works from back to front: tracks, aerial with its pennant, barrel, turret, hull, lower plate.
// Each plate hides the root of the one before it.
void paintTank(Sheet& sheet, Color color) {
    constexpr std::array turrets{"M24 51L27 38 52 36 62 42 63 51Z", "M26 51C24 32 62 30 63 51Z",
                                 "M18 49V37H56L61 41V51H26Z", "M14 51L20 35H50L72 51Z"};
    drawTracks(sheet, color);
    sheet.path("M29 38L24 16").stroke(gunmetal, 0.5).path("M24 16L13 19 25 22Z").fill(theme::red);
    // The barrel is drawn along its own x axis from 0, so stretching changes its length alone and
    // tilting swings it about its root at 56, 44. The shading heights are local too, hence -2 to
    // 2. The turret, painted next, covers the root.
    sheet.at(56, 44, sheet.between(0.8, 1), 1, sheet.between(-12, 0), [&] {
        armour(sheet, "R0 -1.6 38 3.2 0", color, -2, 2);
        armour(sheet, "R35 -2.5 6 5 1R0 -3.6 11 7.2 2", darker(color, 0.2), -4, 4);
    });
    armour(sheet, "R33 32 13 7 2", color, 32, 38);
    // The camouflage must come straight after this plate, as it must after the hull two lines on.
    armour(sheet, sheet.pick(turrets), color, 34, 54);
    camouflage(sheet, color);
    armour(sheet, "M6 62L9 51H68L87 60V63Z", color, 50, 66);
    camouflage(sheet, color);
    // Ends at 68, just above the wheels, whose tops are at 73 - 4.6 = 68.4.
    armour(sheet, "M5 61H86L89 65 78 68H10Z", darker(color, 0.12), 60, 70);
    sheet.path("M22 61V68M38 61V68M54 61V68M70 61V68M13 54H24M13 56.5H24").stroke(darker(color, 0.7), 0.5);
    sheet.star(42, 44.5, 5, 4, 1.7).fill(theme::paper);
    lamp(sheet, 78, 56, 1.2, theme::gold);
}

// The figure is built round x = 0, as mirrored needs; paintMonster moves that axis to the middle
// of the square.
void paintWalker(Sheet& sheet, Color color, Color light) {
    constexpr std::array hulls{"M-14 26H14L26 40 20 60 8 68H-8L-20 60 -26 40Z", "E0 46 24 21",
                               "M-22 28H22L25 50 0 72 -25 50Z", "M0 18L27 44 14 66H-14L-27 44Z"};
    constexpr std::array weapons{"R22 20 17 15 2R26 6 3.5 16 1R32 6 3.5 16 1", "M14 32L26 4 29 24 44 14 34 40Z",
                                 "R24 24 20 18 3", "M16 36L47 20 42 34 48 36 24 50Z"};
    // All choices are made once, before any drawing, so both halves of the machine use the same
    // weapon and legs. Four hulls, four weapons, three builds and three counts of eyes combine
    // freely.
    const auto hull = sheet.pick(hulls);
    const auto weapon = sheet.pick(weapons);
    const int build = sheet.random.between(0, 2);
    const int eyes = sheet.random.between(1, 3);
    sheet.ellipse(0, 92, 42, 4).fill(black.withAlpha(0.35));
    sheet.mirrored([&] {
        // Three kinds of legs: jointed, on tracks, and striding with feet. All end at 92 or 93, at
        // the height of the shadow, so a new build should reach that line too.
        if (build == 0) {
            armour(sheet, "M10 58L24 60 28 68 22 88 19 70Z", darker(color, 0.4), 56, 90);
            armour(sheet, "M16 52L36 46 39 52 18 62Z", gunmetal, 44, 62);
            armour(sheet, "M33 44Q50 50 43 93L33 62Z", color, 44, 95);
        } else if (build == 1) {
            armour(sheet, "R0 62 22 18 0", gunmetal, 60, 80);
            armour(sheet, "R17 62 22 30 5", darker(gunmetal, 0.3), 60, 95)
                .path("M19 74H37M19 79H37M19 84H37M19 89H37")
                .stroke(theme::ink, 1);
            armour(sheet, "M14 58H38L42 70H14Z", color, 56, 72);
        } else {
            armour(sheet, "M7 60L18 58 24 74 14 77Z", gunmetal, 58, 78);
            armour(sheet, "M13 72L27 68 26 85 34 93H10L15 85Z", color, 66, 96);
            armour(sheet, "R27 42 10 24 3R29.5 64 5 10 1", gunmetal, 40, 76);
        }
        armour(sheet, weapon, darker(color, 0.2), 4, 48);
        lamp(sheet, 30, 31, 1.5, light);
    });
    // The hull follows the limbs and weapons to cover their inner ends.
    armour(sheet, hull, color, 20, 72).within([&] {
        // Darkens one side only, from x = 3 rightwards, and must stay outside the mirrored block,
        // or the light would have no direction.
        sheet.path("M3 10H40V80H3Z").fill(black.withAlpha(0.12));
        sheet.mirrored([&] { sheet.path("M6 20L10 34H30M4 58V66M8 57V64M12 56V61").stroke(darker(color, 0.7), 0.8); });
    });
    armour(sheet, "M-18 39L0 42 18 39 14 50 0 54 -14 50Z", theme::ink, 30, 54);
    // Centres the eyes at steps of 10: one at 0, two at -5 and 5, three at -10, 0 and 10. The
    // division by 2.0 keeps the half step for an even count. A single eye is drawn larger.
    for (int eye = 0; eye < eyes; ++eye)
        lamp(sheet, (eye - (eyes - 1) / 2.0) * 10, 46.5, eyes == 1 ? 5 : 2.8, light);
}

/// A hovering drone: a round hull between four arms, a spinning rotor at the end of each and a camera eye below.
void paintDrone(Sheet& sheet, Color color, Color light) {
    // The blade makes half a turn while progress goes from 0 to 1. As its two ends look alike, it
    // finishes as it began and the animation closes without a jump.
    const double turn = sheet.progress() * 180;
    sheet.ellipse(0, 92, 22, 3).fill(black.withAlpha(0.25));
    sheet.mirrored([&] {
        armour(sheet, "M8 44L36 30 40 34 12 52Z", gunmetal, 30, 52);
        armour(sheet, "M8 54L30 62 28 67 6 60Z", darker(gunmetal, 0.3), 54, 68);
        armour(sheet, "R31 24 10 8 2", color, 24, 32);
        sheet.ellipse(36, 24, 17, 3.4).fill(lighter(color, 0.5).withAlpha(0.35)).stroke(lighter(color, 0.6), 0.6);
        // The blade, seen from the side: foreshortened as it turns in the rotor's disc.
        const double bladeX = 16 * std::cos(turn * std::numbers::pi / 180);
        // The blade's end runs round an ellipse of 16 by 3.4, inside the rotor's disc of 17 by
        // 3.4. At progress 0 it lies flat at full length; at 0.5 it is only 3.4 long to each side.
        const double bladeY = 3.4 * std::sin(turn * std::numbers::pi / 180);
        sheet.path(fmt::format("M{} {}L{} {}", 36 - bladeX, 24 - bladeY, 36 + bladeX, 24 + bladeY))
            .stroke(theme::ink.withAlpha(0.8), 2.4);
        sheet.circle(36, 24, 2).fill(theme::ink);
        sheet.path("M4 68L10 80H20").stroke(gunmetal, 2);
    });
    // Painted after the arms, whose inner ends it hides. The shade and the highlight are drawn
    // within the hull.
    armour(sheet, "E0 50 20 15", color, 35, 65).within([&] {
        sheet.path("M-20 54H20V66H-20Z").fill(black.withAlpha(0.16));
        sheet.path("M-12 40Q0 34 12 40").stroke(lighter(color, 0.4), 1.2);
    });
    armour(sheet, "R-8 58 16 10 4", theme::ink, 58, 68);
    lamp(sheet, 0, 63, 3.4, light);
}

/// A four-legged armoured dog, facing left: plated back, a square muzzle with a lit eye, ears laid back and a stub
/// of a tail.
void paintDog(Sheet& sheet, Color color, Color light) {
    sheet.ellipse(0, 92, 40, 3.5).fill(black.withAlpha(0.35));
    // The far legs, in shade, then the near ones.
    for (const double x : {-12.0, 6.0})
        armour(sheet, fmt::format("M{0} 56H{1}L{2} 86H{3}Z", x - 5, x + 5, x + 3, x - 6), darker(color, 0.45), 56, 88);
    // The leg's points are offsets from its middle x. For x = 22 the top runs from 16 to 28, the
    // knee from 17 to 26 and the foot from 13 to 24, so the foot points left, the way the dog
    // faces.
    for (const double x : {-28.0, 22.0}) {
        armour(sheet, fmt::format("M{0} 54H{1}L{2} 72 {3} 88H{4}L{5} 72Z", x - 6, x + 6, x + 4, x + 2, x - 9, x - 5),
               color, 54, 90);
        armour(sheet, fmt::format("R{} 84 12 6 2", x - 10), gunmetal, 84, 90);
    }
    // The tail comes before the body so that its root disappears behind the back plate.
    armour(sheet, "M30 44L44 34 46 38 34 50Z", gunmetal, 34, 50);
    armour(sheet, "M-34 42Q-30 34 -18 34H24Q34 36 34 48L30 62H-30Z", color, 34, 62).within([&] {
        sheet.path("M-34 54H36V64H-34Z").fill(black.withAlpha(0.18));
        sheet.path("M-14 34V58M2 34V58M18 35V58").stroke(darker(color, 0.7), 0.8);
    });
    armour(sheet, "M-30 44L-38 30 -34 26 -22 38Z", darker(color, 0.2), 26, 46);
    // The muzzle reaches x = -56. paintMonster therefore sets the dog's origin at 56, which brings
    // the tip to 0; at 50 it would lie 6 units outside the square.
    armour(sheet, "M-36 22H-50L-56 32 -54 40H-40L-32 34Z", color, 22, 42);
    armour(sheet, "M-52 34H-42L-44 40H-54Z", theme::ink, 34, 40);
    armour(sheet, "M-38 22L-34 10 -30 24Z", darker(color, 0.3), 10, 24);
    lamp(sheet, -46, 28, 2.2, light);
}

/// A dragon of black iron: a long neck that rises to a horned head facing left, two wings raised from its back,
/// two thick legs and a tail.
void paintDragon(Sheet& sheet, Color color, Color light) {
    // Swings between -4 and 4 in one full beat as progress goes from 0 to 1, so the last picture
    // leads back into the first.
    const double flap = std::sin(sheet.progress() * 2 * std::numbers::pi) * 4;
    sheet.ellipse(4, 92, 42, 4).fill(black.withAlpha(0.35));
    // Lift is taken from y, so a positive value raises the wing. The two points at the back, 2 46
    // and 10 52, stay put; the leading edge moves by the full lift, the trailing points by a half
    // or a third. A lift of -6 lowers the tip from 14 to 20, but the innermost trailing point only
    // from 42 to 44.
    const auto wing = [&](double lift, Color shade) {
        const std::string outline = fmt::format("M2 46L10 {0}L30 {1}L46 {2}L36 {3}L28 {4}L18 {5}L10 52Z", 10 - lift,
                                                2 - lift, 14 - lift, 28 - lift / 2, 34 - lift / 2, 42 - lift / 3);
        armour(sheet, outline, shade, 0, 52);
        // The ribs run from the wing's bend to its three trailing points and repeat the outline's
        // formulas for them. Change both together, or the ribs will leave the wing when it moves.
        sheet
            .path(fmt::format("M10 {0}L18 {1}M10 {0}L28 {2}M10 {0}L36 {3}", 10 - lift, 42 - lift / 3, 34 - lift / 2,
                              28 - lift / 2))
            .stroke(darker(shade, 0.6), 1);
    };
    // The far wing goes behind the body, darker and 6 units lower; the near one is painted over
    // the body further down. Both take the same flap, so they beat together.
    wing(flap - 6, darker(color, 0.35));
    armour(sheet, "M22 62Q40 62 48 78L40 76Q34 70 20 70Z", darker(color, 0.2), 60, 80);
    armour(sheet, "M6 66L2 88H14L16 66Z", darker(color, 0.4), 64, 90);
    armour(sheet, "M-16 48Q-4 40 16 44Q30 48 26 62Q18 72 -6 70Q-20 66 -16 48Z", color, 40, 72).within([&] {
        sheet.path("M-20 62H30V74H-20Z").fill(black.withAlpha(0.18));
        sheet.path("M-8 46Q-10 58 -4 68M4 44Q2 58 8 70").stroke(darker(color, 0.7), 0.8);
    });
    armour(sheet, "M-12 50Q-22 34 -26 22L-18 18Q-12 32 -2 46Z", color, 18, 52);
    armour(sheet, "M-20 14L-34 12 -46 18 -44 24 -30 24 -18 24Z", color, 10, 26);
    armour(sheet, "M-44 22L-32 22 -36 27 -44 26Z", theme::ink, 22, 28);
    armour(sheet, "M-22 14L-14 4 -18 16Z", darker(color, 0.3), 4, 16);
    armour(sheet, "M-4 68L-8 88H6L8 68Z", color, 66, 90);
    wing(flap, color);
    lamp(sheet, -32, 17, 1.8, light);
}

void paintMonster(Sheet& sheet) {
    // One set of paints and one of lights serves all four kinds, since both are picked before the
    // kind is looked at.
    constexpr std::array paints{hex(0x6b7284), hex(0x8a4a45), hex(0x5d5688),
                                hex(0x4d6f68), hex(0x9a8058), hex(0x476288)};
    constexpr std::array lights{theme::red, hex(0xff8a33), hex(0xff4fd0)};
    const Color color = sheet.color(sheet.pick(paints));
    const Color light = sheet.pick(lights);
    const std::string kind = sheet.recipe.text("kind", "walker");
    // The dog's muzzle reaches further left than the others' parts.
    sheet.at(kind == "dog" ? 56 : 50, 0, 1, 1, 0, [&] {
        // Each branch ends the block by returning the painter's void call. Any kind not named
        // here, and a recipe without one, falls through to the walker.
        if (kind == "drone") return paintDrone(sheet, color, light);
        if (kind == "dog") return paintDog(sheet, color, light);
        if (kind == "dragon") return paintDragon(sheet, color, light);
        paintWalker(sheet, color, light);
    });
}

void paintBooster(Sheet& sheet) {
    constexpr std::array lights{theme::accent, theme::gold,   hex(0xff7db4), hex(0x5fa8ff),
                                hex(0x7be06a), hex(0xb98aff), hex(0xff8a33)};
    constexpr std::array wings{"M18 46Q30 18 47 16Q46 30 38 36L45 38Q40 52 20 58Z", "M18 44L46 30 40 46 47 60 18 58Z",
                               "E36 32 12 2.5R34 32 4 18 1R18 47 20 7 3", "R22 38 14 28 6M25 66H33L29 80Z"};
    constexpr std::array ears{"M6 32L20 14 22 38Z", "R9 14 2 20 1O10 14 3.5", "E12 22 5 15", "O18 31 8"};
    constexpr std::array shells{"O0 52 25", "R-24 30 48 44 14", "M0 26L24 38V64L0 78 -24 64V38Z"};
    // A seed in the recipe fixes the booster's look and so gives it an identity. The random number
    // is drawn even when a seed is present, because the default is an argument and is evaluated
    // first.
    const auto number = static_cast<std::size_t>(sheet.recipe.integer("seed", sheet.random.between(0, 999)));
    // One number chooses light, wings and shell by separate remainders: seed 10 gives light 3,
    // wings 2 and shell 1. As 7, 4 and 3 share no factor, 84 seeds in a row give 84 different
    // sets. Adding an entry to a list changes the looks of existing seeds.
    const Color light = sheet.color(lights[number % lights.size()]);
    // The ears are picked apart from the number, and once for both sides.
    const auto ear = sheet.pick(ears);
    sheet.at(50, 0, 1, 1, 0, [&] {
        sheet.glow(0, 80, 18, light);
        sheet.mirrored([&] {
            armour(sheet, wings[number % wings.size()], light, 14, 76);
            armour(sheet, ear, lighter(light, 0.4), 10, 44);
        });
        // The shell covers the roots of wings and ears, and the dark face goes on it before the
        // eyes.
        armour(sheet, shells[number % shells.size()], hex(0xe3e9f2), 30, 96);
        armour(sheet, "R-18 41 36 21 10", theme::ground, 30, 62);
        sheet.mirrored([&] {
            sheet.glow(8, 51, 9, light.withAlpha(0.6));
            sheet.ellipse(8, 51, 2.8, 4.6).fill(lighter(light, 0.55));
        });
        lamp(sheet, 0, 69, 2.2, light);
    });
}

// Brings paintTank into the form that drawThing takes, a function of the sheet alone, and picks
// the default paint.
void paintTankInColor(Sheet& sheet) {
    constexpr std::array paints{hex(0x6d7f4c), hex(0xb59c68), hex(0x6b7888), hex(0x4f7264)};
    paintTank(sheet, sheet.color(sheet.pick(paints)));
}

/// The base's works on one ground: a mine's mouth in its hill with a cart of ore on the rails that leave it, and a
/// power plant with its stack and a bolt on its wall.
void paintWorks(Sheet& sheet) {
    // The plot comes first, then the plant, then the mine, so that what stands nearer covers what
    // lies behind.
    armour(sheet, "M50 52L98 76 50 99 2 76Z", hex(0x44523f), 52, 100);
    // The plant, behind on the right: a hall and its stack.
    armour(sheet, "M80 12H90L92 56H78Z", hex(0x8d96a0), 12, 56);
    sheet.path("M79 20H91V24H79ZM79 32H91V35H79Z").fill(theme::red.withAlpha(0.85));
    sheet.circle(84, 8, 4).fill(theme::mist.withAlpha(0.5)).circle(88, 3, 3).fill(theme::mist.withAlpha(0.35));
    armour(sheet, "M56 44L74 36 94 46V70L74 80 56 72Z", hex(0xa6a9a0), 36, 80);
    // Repeats the right-hand half of the hall's outline in a darker tone, which turns the flat
    // plate into two walls. A change to one outline needs the same change in the other.
    armour(sheet, "M74 36L94 46V70L74 80Z", darker(hex(0xa6a9a0), 0.3), 36, 80);
    // The bolt's box, 76 to 90 across, lies inside the dark wall, which runs from 74 to 94.
    drawGlyph(sheet, *findGlyph("bolt"), {76, 50, 14, 16}, theme::gold);
    // The mine, in front on the left: a rocky hill, the timbered mouth and the dark gallery.
    armour(sheet, "M4 74Q10 38 30 34Q48 32 56 50L60 74L32 88Z", hex(0x7a6650), 34, 88);
    sheet.path("M12 56L20 52 26 58ZM40 44L46 42 48 48Z").fill(hex(0x9a8468));
    sheet.path("M20 78V60Q28 52 36 60V82Z").fill(hex(0x5b4630));
    // Smaller than the timber shape beneath it, so that a rim of wood remains round the mouth.
    sheet.path("M23 78V62Q28 57 33 62V80Z").fill(theme::ink);
    // Rails out of the mouth, and the cart heaped with ore.
    sheet.path("M25 80L36 96M32 82L46 94").stroke(hex(0x8b8f96), 1.6);
    armour(sheet, "M34 74H54L51 86H37Z", gunmetal, 74, 86);
    sheet.circle(39, 88, 2.6).fill(theme::ink).circle(49, 88, 2.6).fill(theme::ink);
    // The ore follows the cart, so the lumps lie over its upper edge. Each fill colours only the
    // circle named just before it.
    sheet.circle(39, 72, 4)
        .fill(hex(0x8f949c))
        .circle(46, 70, 4.5)
        .fill(theme::gold)
        .circle(52, 73, 3.5)
        .fill(hex(0x8f949c));
}

void paintBuilding(Sheet& sheet) {
    // Only "works" is told apart; any other kind, or none, gives the house. The works have fixed
    // colours and ignore the recipe's colour and glyph.
    if (sheet.recipe.text("kind", "") == "works") return paintWorks(sheet);
    const Color roof = sheet.color(theme::accent);
    const Color wall = hex(0xb9b4a6);
    armour(sheet, "M50 56L97 77 50 98 3 77Z", hex(0x44523f), 56, 110);
    // Both walls are shaded over the same heights, 40 to 110, and differ only in their base
    // colour, so the corner at x = 50 reads as an edge between light and shade.
    armour(sheet, "M16 48L50 62V90L16 75Z", wall, 40, 110);
    armour(sheet, "M50 62L84 48V75L50 90Z", darker(wall, 0.35), 40, 110);
    armour(sheet, "M50 63L67 36 85 48Z", darker(wall, 0.3), 30, 90);
    armour(sheet, "M12 48L32 21 68 35 49 64Z", darker(roof, 0.25), 20, 70);
    armour(sheet, "M32 21L50 17 88 48 85 50 68 35Z", darker(roof, 0.5), 16, 60);
    sheet.path("M22 59L29 62V70L22 67ZM35 64L42 67V75L35 72Z")
        .fill(theme::gold)
        .path("M59 70L75 63V79L59 86Z")
        .fill(theme::ground);
    // The sign on the roof is optional. Without a glyph the building is finished here, with no
    // empty disc left behind.
    if (!sheet.glyph()) return;
    sheet.circle(42, 40, 13).fill(theme::ground).stroke(lighter(roof, 0.5), 1.5);
    // A square of 18 starting at 33, 31 has its middle at 42, 40, the centre of the disc.
    drawGlyph(sheet, *sheet.glyph(), {33, 31, 18, 18}, theme::paper);
}

/// Draws the thing on its own or, with the option "icon", on a tile.
template <void (*paint)(Sheet&)>
void drawThing(Sheet& sheet) {
    // The painters count in units of 100, and inSquare fits that square to the sheet's area.
    sheet.inSquare(sheet.area(), [&] {
        if (!sheet.recipe.has("icon")) return paint(sheet);
        const Box tile{2, 2, 96, 96};
        // A missing or unknown rim colour falls back to mist. The rim also tints the lower end of
        // the tile's background.
        const Color rim = findColor(sheet.recipe.text("rim")).value_or(theme::mist);
        sheet.box(tile, 9).fill(Ink::down(0, 100, {theme::ground, mix(theme::ground, rim, 0.55)}));
        // The thing is drawn within the tile, so the tile's box must be the last shape before it.
        sheet.within([&] { paint(sheet); });
        // The box is laid out a second time because painting has replaced it as the current shape.
        // The rim comes last so that it lies over the thing.
        sheet.box(tile, 9).stroke(rim, 3);
    });
}

// Works in the sheet's own area instead of the square of 100, so a crate takes the picture's
// proportions. It does not pass through drawThing, and the "icon" option has no effect on it.
void drawCrate(Sheet& sheet) {
    const Box box = sheet.area().inset(3);
    const Color color = sheet.color(hex(0x76864e));
    sheet.box(box, 6)
        .stroke(darker(color, 0.8), 5)
        .fill(Ink::down(0, box.bottom(), {lighter(color, 0.2), color, darker(color, 0.4)}));
    sheet.box(box.inset(box.shortSide() * 0.12), 3).stroke(darker(color, 0.45), 2);
    // Both straps are gathered into one shape, filled and outlined together. They span 0.14 to
    // 0.22 and 0.78 to 0.86 of the width, equally far from each side.
    sheet.box(box.part(0.14, 0, 0.08, 1)).box(box.part(0.78, 0, 0.08, 1)).fill(gunmetal).stroke(theme::ink, 1.5);
    // The side inset of 28% keeps the label clear of the straps, which end at 22%.
    sheet.label(box.inset(box.width * 0.28, box.height * 0.26), theme::gold);
}

// The third entry names the kinds that a style knows. Apart from the defaults "walker" and
// "house", which are reached by falling through, they must match the strings that the painters
// compare.
constexpr ImageStyle styles[] = {
    {"tank", drawThing<paintTankInColor>},
    {"monster", drawThing<paintMonster>, "walker drone dog dragon"},
    {"booster", drawThing<paintBooster>},
    {"building", drawThing<paintBuilding>, "house works"},
    {"crate", drawCrate},
};

} // namespace

std::span<const ImageStyle> machineStyles() {
    return styles;
}

} // namespace torva::art
