/*
 * Turns a recipe into the looks of a person and paints that person from back to front with fixed
 * paths. looksOf settles every choice once, and the drawing functions only read the resulting
 * Looks. drawPerson puts the back hair behind the body and the head in front of it, while drawBody
 * stacks legs, skirt, neck, arms and torso. Later shapes hide the open ends of earlier ones, so
 * the order of calls is part of the drawing. Most paired parts are written for one side and
 * mirrored.
 */
#include "tools/art/paint/person.hpp"

#include "base/random.hpp"
#include "tools/art/paint/theme.hpp"

#include <array>

namespace torva::art {
namespace {

// looksOf takes number modulo the length of this list, so adding or moving a color changes the
// hair of existing people. The 13 colors share no factor with the 7 usual haircuts, so a pair of
// both comes back only after 91 numbers.
constexpr std::array hairColors{hex(0x8a5636), hex(0xf3d27a), hex(0x3b4468), hex(0xe8604f), hex(0xd9dfee),
                                hex(0x58b3c9), hex(0xf59cba), hex(0x4a3a3d), hex(0x9c7fdb), hex(0xf09a4a),
                                hex(0x6fb583), hex(0x5678d6), hex(0xd8b898)};
constexpr std::array eyeColors{hex(0x2f9be0), hex(0x35b878), hex(0xe0483f),
                               hex(0xe8a222), hex(0x9a5ce0), hex(0x1fbfb8)};
constexpr std::array skinColors{hex(0xffe6d6), hex(0xffdfc8), hex(0xfdeade), hex(0xffe2d0), hex(0xe6b48e)};
constexpr std::array clothColors{hex(0x5c6e45), hex(0x34466e), hex(0x3a3d4a), hex(0xb9a273), hex(0x8c3440),
                                 hex(0xe4e8f0), hex(0x2f6f73), hex(0x5b4678), hex(0x70808f)};
constexpr std::array trimColors{theme::red, theme::gold, theme::accent, hex(0xff8a33)};
constexpr Color shirt = hex(0xf7f8fc);
constexpr Color leather = hex(0x47342c);

// Paths of one arm on the positive x side, all in body units; drawBody flips them for the other
// side.
struct Arm {
    std::string_view sleeve;
    std::string_view cuff;
    std::string_view hand;
};
// All three sleeves start at 34 74, where the torso covers the shoulder, so poses can be swapped
// without touching the torso.
constexpr Arm hangingArm{"M34 74Q52 72 55 96L63 156 74 216 57 221 42 160 33 112Z", "M55 208L73 203 76 218 57 223Z",
                         "M59 220L73 217Q81 232 77 246Q70 254 65 246L63 236 58 240Q55 230 59 220Z"};
// The elbow points outward and the hand comes back to the waist.
constexpr Arm armOnHip{"M34 74Q50 70 57 92L87 148Q90 156 84 163L47 202 36 189 65 154 35 114Z",
                       "M45 177L57 191 47 203 34 189Z", "M37 190L46 201Q38 214 24 213Q18 208 24 203L22 197Z"};
// The elbow stays low while the forearm goes up beside the head, with the fingers reaching about y
// = 27.
constexpr Arm raisedArm{"M34 74Q50 70 56 92L66 122 72 76 91 78 86 146Q78 168 58 154L34 114Z",
                        "M70 72L93 74 92 87 69 85Z",
                        "M74 74Q66 62 70 54L69 32Q73 26 77 32L80 48 86 30Q92 27 93 34L89 54Q95 64 89 75Z"};

void drawLegs(Canvas& canvas, const Looks& looks) {
    const Color hose = looks.male ? darker(looks.cloth, 0.35) : hex(0x2b2c3c);
    canvas.mirrored([&] {
        // Without male the whole leg is skin first and the hose covers it from about y = 304. The
        // short skirt ends near 280, so a strip of skin shows between them; the gown hides it.
        inked(canvas, "M1 225H40Q46 290 35 370L33 440H11L9 370Q2 300 1 225Z", looks.male ? hose : looks.skin);
        if (!looks.male) inked(canvas, "M4 304Q22 310 42 302Q40 340 35 370L33 440H11L9 370Z", hose);
        // The boots come last to cover the lower end of the hose.
        inked(canvas, "M8 410H36L34 470Q48 482 44 492H10Z", leather);
    });
}

void drawSkirt(Canvas& canvas, const Looks& looks) {
    const bool gown = looks.outfit == Outfit::Gown;
    const Color color = gown ? looks.cloth : darker(looks.cloth, 0.3);
    // The waist edge at 180 or 190 ends up under the torso and belt, which are drawn later.
    const std::string_view skirt = gown ? "M-27 180H27Q70 230 88 330Q0 360 -88 330Q-70 230 -27 180Z"
                                        : "M-29 190H29Q50 226 63 274Q0 294 -63 274Q-50 226 -29 190Z";
    inked(canvas, skirt, color).within([&] {
        canvas.mirrored([&] { canvas.path("M5 190L9 350H24ZM18 190L46 350H64Z").fill(darker(color, 0.3)); });
        // The hem line repeats the curve of the lower edge a little higher up, so a new skirt
        // shape needs a matching curve here.
        canvas.path(gown ? "M-90 318Q0 348 90 318" : "M-64 265Q0 285 64 265")
            .stroke(gown ? shirt : looks.trim, gown ? 10 : 2.5);
    });
}

void drawArm(Canvas& canvas, const Looks& looks, const Arm& arm) {
    // A bare arm uses the sleeve path in skin color; the short puff at the end of this function
    // then stands in for the sleeve.
    const bool bare = looks.outfit == Outfit::Gown && !looks.male;
    const Color sleeve = bare ? looks.skin : looks.outfit == Outfit::Sailor ? shirt : looks.cloth;
    // The hand goes first so that the cuff hides the wrist. With a coat it takes the shirt color
    // and looks gloved.
    inked(canvas, arm.hand, looks.outfit == Outfit::Coat ? shirt : looks.skin);
    inked(canvas, arm.sleeve, sleeve).within([&] {
        canvas.path("M30 100L44 112 54 160 66 222H30Z").fill(darker(sleeve, 0.5).withAlpha(0.25));
    });
    inked(canvas, arm.cuff, looks.outfit == Outfit::Sailor ? looks.cloth : looks.trim);
    if (bare) inked(canvas, "M32 72Q60 62 63 102Q48 114 34 106Z", shirt);
}

void drawTie(Canvas& canvas, const Looks& looks) {
    inked(canvas, "M-15 62L0 68 15 62 0 116Z", shirt);
    inked(canvas, "M-4 70H4L2.5 77 6 104 0 114 -6 104 -2.5 77Z", looks.trim);
    canvas.mirrored([&] { inked(canvas, "M0 70L11 56 16 64 9 80Z", shirt); });
}

void drawBow(Canvas& canvas, Color color, double y) {
    // The origin moves to the knot, so the bow can sit at any height.
    canvas.at(0, y, 1, 1, 0, [&] {
        canvas.mirrored([&] {
            inked(canvas, "M0 0L15 28 5 26Z", darker(color, 0.15));
            inked(canvas, "M0 0L20 -9Q25 2 19 11Z", color);
        });
        // Tails, loops, knot: the knot comes last because it covers the point where the others
        // meet.
        inked(canvas, "O0 0 4.5", color);
    });
}

// Adds the front of each outfit on top of the finished torso. The belt follows afterwards, so
// shapes may run down to the waist.
void drawTailoring(Canvas& canvas, const Looks& looks) {
    const Color facing = darker(looks.cloth, 0.25);
    switch (looks.outfit) {
    case Outfit::Tunic:
        // The tie comes before the lapels, which overlap its edges.
        drawTie(canvas, looks);
        canvas.mirrored([&] {
            inked(canvas, "M15 61L27 72 20 82 24 88 0 122Z", facing);
            inked(canvas, "M14 120H31V128L22.5 132 14 128Z", facing);
        });
        inked(canvas, "O0 134 2.6O0 152 2.6O0 170 2.6S-23 108 5 6 2.8", theme::gold);
        break;
    case Outfit::Sailor:
        inked(canvas, "M-11 60H11L0 96Z", looks.skin);
        canvas.mirrored([&] {
            inked(canvas, "M11 60L44 74Q32 96 0 108Q8 84 11 60Z", looks.cloth)
                .path("M38 74Q28 91 6 100")
                .stroke(shirt, 1.5);
        });
        // The bow sits at 108, exactly where the two collar halves meet.
        drawBow(canvas, looks.trim, 108);
        break;
    case Outfit::Jacket:
        inked(canvas, "M-13 64H13L16 186H-16Z", hex(0x262a36));
        canvas.mirrored([&] { inked(canvas, "M12 60L34 66Q40 82 26 92L30 102 15 122Z", hex(0xe9dcc3)); });
        inked(canvas, "M-15 54Q0 62 15 54L18 68 2 90 -18 68Z", looks.trim);
        break;
    case Outfit::Coat:
        inked(canvas, "M-13 52Q0 58 13 52L15 68Q0 76 -15 68Z", facing)
            .path("M-14 66Q0 74 14 66")
            .stroke(theme::gold, 1.6);
        canvas.mirrored([&] {
            inked(canvas, "O13 100 2.6O13 122 2.6O12 144 2.6O11 166 2.6M27 66L52 74 55 88 48 82 25 73Z", theme::gold);
        });
        // These cords are outside the mirrored call on purpose: they hang on one side only.
        canvas.path("M-40 82Q-34 126 -13 100M-42 84Q-40 142 -13 122").stroke(looks.trim, 2.2);
        break;
    case Outfit::Gown:
        inked(canvas, "M-12 58Q0 64 12 58L26 68 20 118Q0 130 -20 118L-26 68Z", shirt);
        canvas.path("M-8 134L8 146 -8 158 8 170M8 134L-8 146 8 158 -8 170").stroke(shirt, 1.4);
        drawBow(canvas, looks.trim, 74);
        break;
    }
}

void drawTorso(Canvas& canvas, const Looks& looks) {
    const Color cloth = looks.outfit == Outfit::Sailor ? shirt : looks.cloth;
    const bool hem = looks.male || looks.outfit == Outfit::Tunic || looks.outfit == Outfit::Coat;
    // The hem starts at 184, above the lower end of the torso at 192, so torso and belt cover its
    // upper edge.
    if (hem) canvas.mirrored([&] { inked(canvas, "M0 184H30L47 232Q26 242 6 238Z", cloth); });
    const std::string_view torso = looks.male ? "M-12 60H12L44 74Q40 130 32 192H-32Q-40 130 -44 74Z"
                                              : "M-11 60H11L41 75Q36 98 39 118Q38 134 30 146Q25 170 29 192H-29Q-25 170 "
                                                "-30 146Q-38 134 -39 118Q-36 98 -41 75Z";
    inked(canvas, torso, cloth).within([&] {
        const Color shadow = darker(cloth, 0.55).withAlpha(0.26);
        canvas.path("M44 70Q26 100 30 124Q16 150 20 195H50Z").fill(shadow);
        if (!looks.male) canvas.path("M-40 124Q-22 142 0 134Q22 142 40 124V140Q0 158 -40 140Z").fill(shadow);
    });
    drawTailoring(canvas, looks);
    // The belt is one unit wider than the torso on each side: 66 against 64, or 60 against 58.
    inked(canvas, looks.male ? "R-33 181 66 12 2" : "R-30 181 60 12 2",
          looks.outfit == Outfit::Gown ? looks.trim : leather);
    inked(canvas, "R-7 179 14 16 2", theme::gold);
}

} // namespace

Canvas& inked(Canvas& canvas, std::string_view path, Color color) {
    const Color warmShade = mix(darker(color, 0.68), hex(0x3a1620), 0.3);
    // Stroking before filling leaves only the outer half of the 2.2 wide line visible. The path is
    // still current on return, so callers can chain within to add details to the same shape.
    return canvas.path(path).stroke(warmShade, 2.2).fill(color);
}

Looks looksOf(const Recipe& recipe) {
    Random random(recipe.seed());
    // The random number is drawn even if the recipe names a seed, because it is an argument of the
    // call. Later draws therefore keep their place in the sequence.
    const auto number = static_cast<std::size_t>(recipe.integer("seed", random.between(0, 9999)));
    const auto pick = [&](const auto& colors) { return colors[random.index(colors.size())]; };
    // The remainder is taken of recipe values too, so the result always fits the enum: hat 8 of 6
    // becomes 2, Goggles. The cast to unsigned comes first, so even -1 ends in range, as 3.
    const auto choice = [&](std::string_view option, std::size_t usual, unsigned count) {
        return static_cast<unsigned>(recipe.integer(option, static_cast<int>(usual % count))) % count;
    };
    // Members are initialized in order, and so are the random draws; a new draw in the middle
    // changes all later ones. Number 1234 gives haircut 2 (Bob), headgear 4 (PeakedCap) and outfit
    // 2 (Jacket). The usual outfit is taken modulo 4, so Gown has to be asked for, and Short comes
    // only from male or an explicit cut. The counts 8, 6 and 5 must follow the enums.
    Looks looks{.hair = findColor(recipe.text("hair")).value_or(hairColors[number % hairColors.size()]),
                .eyes = pick(eyeColors),
                .skin = pick(skinColors),
                .cloth = findColor(recipe.text("color")).value_or(clothColors[number % clothColors.size()]),
                .trim = pick(trimColors),
                .haircut = static_cast<Haircut>(choice("cut", recipe.has("male") ? 7 : number % 7, 8)),
                .headgear = static_cast<Headgear>(choice("hat", number, 6)),
                .outfit = static_cast<Outfit>(choice("outfit", number % 4, 5)),
                .fringe = random.between(0, 2),
                .mouth = random.between(0, 3),
                .pose = random.between(0, 3),
                .eyeSlant = random.fraction() * 16 - 7,
                .headTilt = random.fraction() * 12 - 6,
                .glasses = random.between(0, 7) == 0,
                .male = recipe.has("male")};
    // These two replacements run after the choice, so they also override what the recipe asked
    // for.
    if (looks.male && looks.headgear == Headgear::Ribbon) looks.headgear = Headgear::None;
    if (looks.male && looks.outfit == Outfit::Sailor) looks.outfit = Outfit::Coat;
    return looks;
}

void drawBody(Canvas& canvas, const Looks& looks) {
    drawLegs(canvas, looks);
    if (!looks.male) drawSkirt(canvas, looks);
    // The neck reaches down to 76, where the torso and collar cover its end; the darker patch is
    // the shadow under the chin.
    inked(canvas, "M-9 30H9L10 60 0 76 -10 60Z", looks.skin)
        .path("M-9 30H9V50L-9 58Z")
        .fill(mix(looks.skin, hex(0xc0605a), 0.35));
    const double shoulders = looks.male ? 1.08 : 1;
    // Pose 0 lets both arms hang. Otherwise the other arm rests on the hip, and pose 2 also raises
    // this one unless male is set.
    canvas.at(0, 0, shoulders, 1, 0,
              [&] { drawArm(canvas, looks, looks.pose == 2 && !looks.male ? raisedArm : hangingArm); });
    // The negative scale flips the arm to the other side.
    canvas.at(0, 0, -shoulders, 1, 0, [&] { drawArm(canvas, looks, looks.pose == 0 ? hangingArm : armOnHip); });
    drawTorso(canvas, looks);
}

void drawPerson(Canvas& canvas, const Looks& looks) {
    // The back hair follows a third of the tilt: with the head at 6 degrees it turns by 2. Both
    // use the same scale, so they keep fitting together.
    canvas.at(0, 0, 1.08, 1.04, looks.headTilt / 3, [&] { drawBackHair(canvas, looks); });
    drawBody(canvas, looks);
    canvas.at(0, 0, 1.08, 1.04, looks.headTilt, [&] { drawHead(canvas, looks); });
}

} // namespace torva::art
