/*
 * Paints a head as described by a Looks, around an origin in the middle of the face, with y
 * growing downward. It takes two calls: drawBackHair for the hair behind, and then drawHead, which
 * would be covered if the order were swapped. Inside drawHead the face comes first, the front hair
 * over it and the headgear on top, each hiding edges of what lies beneath. Many paired parts are
 * drawn once and mirrored about x = 0. The canvas holds the only shared state, its current shape,
 * which many steps paint more than once.
 */
#include "tools/art/paint/person.hpp"
#include "tools/art/paint/theme.hpp"

#include <array>

namespace torva::art {
namespace {

constexpr Color lashes = hex(0x2e1a24);
constexpr Color blush = hex(0xff6f7d);

/// The crown and the fringe are one outline, from the left temple over the top and back along the brow.
constexpr std::string_view crown = "M-43 14C-56 -36 -30 -58 0 -58C30 -58 56 -36 43 14";
// Each begins with a curve and no starting point, so it has to follow crown at once, which ends at
// 43 14, with nothing painted in between. Looks::fringe picks the entry and must lie from 0 to 2.
constexpr std::array<std::string_view, 3> fringes{
    "Q38 2 34 -14Q33 -4 28 3Q24 -8 19 -22Q18 -8 11 1Q7 -10 5 -22Q4 -4 -3 9Q-10 -6 -12 -22Q-14 -10 -16 0Q-23 -8 -25 "
    "-20Q-29 -8 -29 3Q-34 -4 -35 -14Q-39 2 -43 14Z",
    "Q34 -2 30 -18Q22 -22 16 -34Q14 -14 2 4Q3 -6 2 -14Q-6 -2 -18 3Q-14 -4 -13 -12Q-22 -2 -32 3L-33 -6Q-38 4 -43 14Z",
    "Q38 4 36 -8L34 -2 23 -3 21 -16 18 -3 5 -2 3 -18 0 -2 -14 -3 -17 -17 -19 -3 -34 -2 -36 -8Q-38 4 -43 14Z"};

// The gradient spans y from -50 to 190 whatever the size of the lock, darkest at 70, so locks
// drawn in the same coordinates are shaded as one mass.
void lock(Canvas& canvas, std::string_view path, Color hair) {
    inked(canvas, path, hair).fill(Ink::down(-50, 190, {hair, darker(hair, 0.2), lighter(hair, 0.18)}));
}

void strands(Canvas& canvas, std::string_view path, Color hair) {
    canvas.path(path).stroke(darker(hair, 0.5).withAlpha(0.5), 0.9);
}

void drawEye(Canvas& canvas, const Looks& looks, double side) {
    if (looks.blinking) {
        canvas.path("M-9 3Q1 9 11 2").stroke(lashes, 2);
        return;
    }
    // The iris is taller than the opening, so the clip lets the lid cut it off at the top: it
    // reaches up to 0.8 - 9.6 = -8.8, past the lid at about -8.5.
    canvas.path("M-9.5 -1Q-6 -9 3 -8.5Q9 -8 11.5 -3Q11 8 5 10H-4Q-9 7 -9.5 -1Z").fill(white).within([&] {
        canvas.ellipse(0, 0.8, 7, 9.6)
            .fill(Ink::down(-8, 10, {darker(looks.eyes, 0.75), looks.eyes, lighter(looks.eyes, 0.55)}));
        canvas.stroke(darker(looks.eyes, 0.7), 0.9).ellipse(0, 0, 3, 4.8).fill(darker(looks.eyes, 0.85));
        canvas.box({-12, -10, 25, 5.5}).fill(lashes.withAlpha(0.22));
    });
    canvas.path("M-10.5 0Q-7 -11 3 -10.6Q9 -10.4 12 -7L15 -8 13.4 -4Q13.6 0 11.4 3.5Q10.6 -7 2.5 -7.4Q-6 -7.6 -10.5 0Z")
        .fill(lashes);
    canvas.path("M-3 10.4Q2 11.2 7 9.4M-5 -13Q2 -15 8 -12.6").stroke(lashes.withAlpha(0.5), 0.7);
    // drawFace flips the whole eye by side, and multiplying by side here undoes that for the
    // highlights. The large one lands 3 to the left of the pupil in both eyes, as light from one
    // source would.
    canvas.circle(-3 * side, -3.2, 2.5).circle(3 * side, 5, 1.2).fill(white);
}

void drawMouth(Canvas& canvas, const Looks& looks) {
    constexpr std::array<std::string_view, 3> closed{"M-5.5 33Q0 37.5 5.5 33", "M-3.5 35Q0 34 3.5 35",
                                                     "M-5 34.5Q2 37 6 32"};
    // 0 means the open mouth below, while 1 to 3 pick a closed one, hence the index less 1.
    if (looks.mouth > 0) {
        canvas.path(closed[looks.mouth - 1]).stroke(hex(0x9a4a48), 1.2);
        return;
    }
    canvas.path("M-6 32Q0 33.5 6 32Q5 40.5 0 40.5Q-5 40.5 -6 32Z").stroke(hex(0x7c3038), 1.4).fill(hex(0xb8434f));
    canvas.within([&] { canvas.ellipse(0, 40.5, 5, 4).fill(hex(0xff9a9a)); });
}

void drawFace(Canvas& canvas, const Looks& looks) {
    canvas.mirrored([&] { inked(canvas, "E37 13 4.5 8", looks.skin); });
    inked(canvas, "M-37 -20Q0 -70 37 -20Q39 14 31 29Q20 43 3 48.5Q0 49.5 -3 48.5Q-20 43 -31 29Q-39 14 -37 -20Z",
          looks.skin)
        .within([&] {
            // This is the shadow of the hair on the skin: the same outline as drawFrontHair paints
            // later, moved by 1 and 5. The hair then covers all but a strip under the fringe, so
            // both must use the same crown and fringe.
            canvas.at(1, 5, 1, 1, 0, [&] {
                canvas.path(crown).path(fringes[looks.fringe]).fill(mix(looks.skin, hex(0xc0605a), 0.28));
            });
            canvas.mirrored([&] { canvas.glow(23, 27, 13, blush.withAlpha(looks.male ? 0.15 : 0.55)); });
        });
    for (const double side : {1.0, -1.0})
        canvas.at(18.5 * side, 13, side, looks.male ? 0.72 : 1, -looks.eyeSlant * side,
                  [&] { drawEye(canvas, looks, side); });
    canvas.path("M0.8 24.5L-0.4 27").stroke(mix(looks.skin, lashes, 0.4), 1);
    drawMouth(canvas, looks);
    if (looks.glasses)
        canvas.mirrored([&] {
            canvas.path("M0 11H5M5 8V18Q5 26 13 26H25Q33 26 33 18V7L37 5").stroke(darker(looks.trim, 0.3), 1.5);
        });
}

void drawFrontHair(Canvas& canvas, const Looks& looks) {
    const Color hair = looks.hair;
    const bool longSides = looks.haircut == Haircut::Long || looks.haircut == Haircut::Wavy;
    if (looks.haircut != Haircut::Short)
        canvas.mirrored([&] {
            lock(canvas,
                 longSides ? "M34 -16Q36 30 30 58Q28 84 34 108Q36 92 40 84L43 96Q50 40 46 -14Z"
                           : "M33 -16Q38 22 28 54Q36 48 39 40L39 50Q51 22 46 -14Z",
                 hair);
        });
    // Its foot at y = -54 lies below the top of the crown at -58, so the crown painted next hides
    // it.
    if (looks.headgear == Headgear::None) lock(canvas, "M-2 -54Q-4 -82 22 -76Q4 -74 4 -54Z", hair);
    // Stroked before the fill, which covers the inner half and leaves an outline 1 wide outside
    // the hair.
    canvas.path(crown).path(fringes[looks.fringe]).stroke(darker(hair, 0.68), 2);
    canvas.fill(Ink::down(-58, 12, {lighter(hair, 0.14), hair, darker(hair, 0.12)})).within([&] {
        canvas
            .path("M-40 -24Q-28 -42 0 -42Q28 -42 40 -24L33 -28 31 -23 25 -32 20 -28 15 -36 9 -30 4 -37 -2 -30 -8 -37 "
                  "-14 -29 -19 -35 -26 -25 -29 -31Z")
            .fill(lighter(hair, 0.6).withAlpha(0.7));
        strands(canvas, "M2 -56Q18 -44 19 -22M0 -56Q-12 -42 -12 -22M-4 -56Q-28 -44 -35 -14M6 -56Q30 -44 34 -14", hair);
    });
    canvas.mirrored([&] {
        // A positive slant lowers the inner end of the brow and raises the outer: 10 gives -3 and
        // -8.
        canvas.move(10, -5 + looks.eyeSlant * 0.2)
            .bend(19, -9, 28, -5 - looks.eyeSlant * 0.3)
            .stroke(darker(hair, 0.6).withAlpha(0.6), looks.male ? 2 : 1.2);
    });
}

void drawHeadgear(Canvas& canvas, const Looks& looks) {
    const Color band = hex(0x2c2f3b);
    switch (looks.headgear) {
    case Headgear::None: break;
    case Headgear::Beret:
        inked(canvas, "M-40 -36C-50 -72 20 -84 54 -52Q68 -32 44 -26Q4 -50 -40 -36Z", looks.cloth);
        inked(canvas, "M-41 -38Q4 -54 45 -29L43 -24Q4 -47 -40 -32Z", band);
        inked(canvas, "S-16 -55 5 8 3.6", theme::gold);
        break;
    case Headgear::Goggles:
        inked(canvas, "M-46 -30Q0 -58 46 -30L47 -21Q0 -48 -47 -21Z", hex(0x5a3f30));
        canvas.mirrored([&] {
            canvas.at(17, -41, 1, 1, 10, [&] {
                inked(canvas, "R-15 -10 30 20 8", hex(0xaab2bf));
                canvas.path("R-11.5 -7 23 14 6")
                    .fill(Ink::down(-7, 7, {hex(0x17506e), hex(0x8ff0ee)}))
                    .path("M-5 3L1 -4")
                    .stroke(white.withAlpha(0.8), 2);
            });
        });
        break;
    case Headgear::Ribbon:
        // mirrored works about the ribbon's own middle here, because at has moved the origin to
        // 47, 2. The bow therefore sits on one side of the head, turned nearly upright.
        canvas.at(47, 2, 1, 1, 85, [&] {
            canvas.mirrored([&] { inked(canvas, "M0 0Q12 -18 25 -14Q29 0 23 11Q10 10 0 0Z", looks.trim); });
            inked(canvas, "O0 0 5", darker(looks.trim, 0.2));
        });
        break;
    case Headgear::PeakedCap:
        inked(canvas, "M-43 -34L-55 -56Q0 -92 55 -56L43 -34Z", looks.cloth);
        inked(canvas, "M-44 -40Q0 -54 44 -40V-28H-44Z", darker(looks.trim, 0.2));
        inked(canvas, "M-45 -29Q0 -42 45 -29Q0 -8 -45 -29Z", band);
        inked(canvas, "S0 -57 5 9 4", theme::gold);
        break;
    case Headgear::Headset:
        canvas.path("M-46 2C-56 -74 56 -74 46 2").stroke(band, 5).path("M-46 20Q-40 40 -17 39").stroke(band, 2);
        canvas.mirrored([&] { inked(canvas, "R40 -6 13 30 6", band).path("R46 1 4 16 2").fill(looks.trim); });
        inked(canvas, "E-16 39 4 3", band);
        break;
    }
}

} // namespace

void drawBackHair(Canvas& canvas, const Looks& looks) {
    const Color hair = darker(looks.hair, 0.1);
    const auto tail = [&] {
        lock(canvas,
             "M34 -44C84 -66 88 10 86 60Q84 110 98 142Q82 134 77 116Q78 148 64 172Q66 140 56 104C46 60 62 0 40 -22Z",
             looks.hair);
        strands(canvas, "M54 -36Q78 0 72 60Q70 90 77 116M52 -24Q66 20 62 80", hair);
        inked(canvas, "E44 -36 6 9", looks.trim);
    };
    switch (looks.haircut) {
    case Haircut::Long:
        lock(canvas,
             "M-45 -20H45Q54 70 72 150Q76 176 66 198L60 176 50 204H-50L-60 176 -66 198Q-76 176 -72 150Q-54 70 -45 -20Z",
             hair);
        canvas.mirrored([&] { strands(canvas, "M46 40Q52 110 60 176", hair); });
        break;
    case Haircut::Wavy:
        // The half reaches 2 past the middle, so it overlaps its mirror image and no gap shows
        // between them.
        canvas.mirrored([&] {
            lock(canvas, "M-2 -20H46Q64 14 56 40Q78 66 68 92Q90 122 70 150Q70 138 62 134Q64 156 44 166H-2Z", hair);
            strands(canvas, "M49 20Q46 44 58 66Q54 96 66 114", hair);
        });
        break;
    case Haircut::Bob:
        lock(canvas, "M-45 -20H45Q64 34 44 58L42 50 32 62H-32L-42 50 -44 58Q-64 34 -45 -20Z", hair);
        break;
    case Haircut::TwinTails: canvas.mirrored(tail); break;
    case Haircut::Ponytail: tail(); break;
    case Haircut::Buns:
        canvas.mirrored([&] {
            lock(canvas, "O42 -44 19", looks.hair);
            strands(canvas, "A42 -44 12 200 420", hair);
        });
        break;
    case Haircut::Braid:
        // Runs from the lowest knot, at (-71.4, 149), up to the one at (-42, 30), so that each
        // knot overlaps the one below it.
        for (int knot = 7; knot >= 0; --knot)
            canvas.at(-42 - knot * 4.2, 30 + knot * 17, 1, 1, knot % 2 == 0 ? 32 : -8,
                      [&] { lock(canvas, "E0 0 10.5 14", looks.hair); });
        lock(canvas, "M-73 160Q-90 182 -76 202Q-58 184 -73 160Z", looks.hair);
        inked(canvas, "E-73 162 8 4", looks.trim);
        break;
    case Haircut::Short:
        canvas.mirrored(
            [&] { lock(canvas, "M0 -50L30 -64 28 -54 54 -42 46 -34 58 -10 48 -12 52 16 42 12 38 36 0 30Z", hair); });
        // Short hair leaves before the dark patch below, which the other haircuts all get as the
        // shaded inside of the hair.
        return;
    }
    canvas.path("M-42 0H42Q44 36 30 52L22 46 16 58H-16L-22 46 -30 52Q-44 36 -42 0Z").fill(darker(hair, 0.4));
}

void drawHead(Canvas& canvas, const Looks& looks) {
    drawFace(canvas, looks);
    drawFrontHair(canvas, looks);
    drawHeadgear(canvas, looks);
}

} // namespace torva::art
