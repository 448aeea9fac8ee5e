/*
 * Looks up pictograms by name in a constant table and paints them, either in one ink or as shaded
 * objects. Each table entry holds its drawing as text, in layers written from the bottom up.
 * forEachLayer is the only code here that reads that text: it splits it, sets each layer as the
 * canvas's current shape and hands control to the caller's paint function along with a line width.
 * The two drawing functions differ in what they paint for a layer, and drawSolidGlyph runs
 * drawGlyph first to lay an outline beneath its own pass. Nothing is kept between calls.
 */
#include "tools/art/paint/glyphs.hpp"

#include "base/strings.hpp"
#include "tools/art/paint/theme.hpp"

namespace torva::art {
namespace {

// In units of the 100 unit square, so a line layer in the table covers 5 units on either side of
// its path: the top bar of "menu" at y = 24 fills 19 to 29. It has to stay above 0, because
// forEachLayer passes 0 to mean a shape.
constexpr double lineWidth = 10;

// clang-format off
constexpr Glyph glyphs[] = {
    // Signs
    {"plus", "green", "M42 14H58V42H86V58H58V86H42V58H14V42H42Z"},
    {"minus", "red", "R14 42 72 16 0"},
    {"close", "red", "M27 16L50 39 73 16 84 27 61 50 84 73 73 84 50 61 27 84 16 73 39 50 16 27Z"},
    {"check", "green", "M8 54L20 42 39 61 81 17 93 29 39 85Z"},
    {"right", "accent", "M28 20L41 8 82 50 41 92 28 80 57 50Z"},
    {"left", "accent", "M72 20L59 8 18 50 59 92 72 80 43 50Z"},
    {"up", "accent", "M20 72L8 59 50 18 92 59 80 72 50 43Z"},
    {"down", "accent", "M20 28L8 41 50 82 92 41 80 28 50 57Z"},
    {"arrow", "accent", "M8 37H52V14L94 50 52 86V63H8Z"},
    {"rise", "green", "M37 92V48H14L50 6 86 48H63V92Z"},
    {"fall", "blue", "M37 8V52H14L50 94 86 52H63V8Z"},
    {"back", "accent", "~M32 36H60C92 36 92 80 60 80H34;M8 36L38 12V60Z"},
    {"play", "accent", "M26 12L88 50 26 88Z"},
    {"pause", "accent", "R22 16 20 68 3R58 16 20 68 3"},
    {"fast", "accent", "M10 20L50 50 10 80Z;M50 20L92 50 50 80Z"},
    {"skip", "accent", "M8 22L44 50 8 78Z;M42 22L78 50 42 78Z;R78 22 12 56 2"},
    {"reload", "accent", "~A50 52 31 10 305;M88 42L55 38 80 10Z"},
    {"swap", "accent", "M12 25H62V10L92 32 62 54V39H12Z;M88 61H38V46L8 68 38 90V75H88Z"},
    {"sort", "accent", "~M16 24H84M16 50H62M16 76H40"},
    {"menu", "accent", "~M16 24H84M16 50H84M16 76H84"},
    {"filter", "accent", "M10 14H90L59 52V90L41 78V52Z"},
    {"info", "blue", "O50 50 44O50 28 7R44 41 12 36 2"},
    {"help", "blue", "~M31 34C31 8 70 8 70 34C70 48 50 48 50 63;O50 85 8"},
    {"alert", "yellow", "M50 8L96 88H4ZR45 34 10 30 3O50 75 6"},
    {"ban", "red", "~O50 50 37M25 25L75 75"},
    {"search", "cyan", "~O42 42 26M63 63L87 87"},
    {"lock", "gold", "~M32 46V32C32 8 68 8 68 32V46;R18 42 64 50 8M45 66C38 52 62 52 55 66L57 80H43Z"},
    {"key", "gold", "~M46 54L86 14M72 28L85 41M60 40L70 50;O32 68 24O28 72 8"},
    {"gear", "silver", "M42 6H58L61 20 64 21 75 13 87 25 79 36 80 39 94 42V58L80 61 79 64 87 75 75 87 64 79 61 80 58 94H42L39 80 36 79 25 87 13 75 21 64 20 61 6 58V42L20 39 21 36 13 25 25 13 36 21 39 20ZO50 50 15"},
    {"star", "gold", "S50 54 5 48 23"},
    {"sparkle", "yellow", "M50 4Q55 45 96 50Q55 55 50 96Q45 55 4 50Q45 45 50 4Z"},
    {"heart", "pink", "M50 90C-22 42 22 -8 50 28C78 -8 122 42 50 90Z"},
    {"dot", "accent", "O50 50 36"},
    {"diamond", "accent", "M50 6L94 50 50 94 6 50Z"},
    {"target", "red", "~O50 50 30M50 8V28M50 72V92M8 50H28M72 50H92;O50 50 7"},
    {"finger", "white", "M34 14C34 2 50 2 50 14V40Q60 34 64 44Q74 40 77 50Q88 47 88 60Q88 80 78 94H42L14 60C8 48 22 44 34 60Z"},
    {"clock", "cyan", "~O50 50 38M50 28V52L66 61"},
    {"eye", "cyan", "M4 50Q50 -6 96 50Q50 106 4 50ZO50 50 19O50 50 9"},
    {"sound", "accent", "M8 36H26L50 14V86L26 64H8Z;~A50 50 19 -42 42A50 50 38 -46 46"},
    {"music", "pink", "M32 18L86 6V70H77V27L41 35V80H32Z;E26 80 15 12;E71 70 15 12"},
    {"trash", "grey", "M22 32H78L72 92H28ZR38 42 7 40 3R55 42 7 40 3;M14 16H38V8H62V16H86V26H14Z"},
    {"pencil", "orange", "M10 90L16 64 58 22 78 42 36 84Z;M63 17L73 7 93 27 83 37Z"},
    // Places and people
    {"home", "accent", "M50 8L96 50H83V90H60V62H40V90H17V50H4Z"},
    {"person", "mist", "M14 92C14 46 86 46 86 92Z;O50 28 20"},
    {"team", "mist", "M54 52C72 42 97 52 97 80H72Q68 60 54 52Z;O70 30 14;M3 88C3 46 67 46 67 88Z;O35 31 18"},
    {"chat", "cyan", "M20 14H80Q92 14 92 26V58Q92 70 80 70H46L24 90V70H20Q8 70 8 58V26Q8 14 20 14ZO30 42 6O50 42 6O70 42 6"},
    {"mail", "paper", "M8 30L50 62 92 30V82H8Z;M10 20H90L50 52Z"},
    {"gift", "red", "M50 30C10 34 24 -12 50 24C76 -12 90 34 50 30Z;R16 53 29 39 2R55 53 29 39 2;R10 31 35 17 2R55 31 35 17 2"},
    {"bell", "gold", "O50 84 11;M50 8C84 12 70 56 90 76H10C30 56 16 12 50 8Z"},
    {"shop", "orange", "M16 50H84V90H16ZR26 60 22 18 1R57 60 17 30 0;M16 12H84L95 38Q84 54 72 40Q61 54 50 40Q39 54 28 40Q16 54 5 38Z"},
    {"flag", "red", "M24 14Q42 4 56 14Q72 24 90 14V56Q72 66 56 56Q42 48 24 56Z;R14 6 10 88 4"},
    {"map", "sand", "M6 22L33 12V78L6 88Z;M38 12L62 22V88L38 78Z;M67 22L94 12V78L67 88Z"},
    {"pin", "red", "M50 96C-16 28 30 6 50 6C70 6 116 28 50 96ZO50 37 12"},
    {"compass", "bronze", "~O50 50 40;M72 28L58 58 28 72 42 42ZO50 50 5"},
    {"tower", "mist", "M24 8H36V18H44V8H56V18H64V8H76V30L68 38 76 92H58V74Q50 60 42 74V92H24L32 38 24 30ZR45 38 10 16 5"},
    {"factory", "mist", "M8 90V44L32 30V44L56 30V44H70L73 10H87L92 90ZR18 60 12 14 1R40 60 12 14 1R62 60 12 14 1"},
    {"crown", "gold", "M6 26L30 48 50 14 70 48 94 26 84 74H16Z;R16 79 68 11 3"},
    {"trophy", "gold", "~M26 20H12Q10 46 32 48M74 20H88Q90 46 68 48;M25 8H75Q78 56 56 64V78H72V92H28V78H44V64Q22 56 25 8Z"},
    {"medal", "gold", "M20 4H42L50 20 58 4H80L62 40H38Z;O50 65 30S50 66 5 19 8"},
    {"calendar", "paper", "R10 16 80 74 8R19 40 62 41 2R28 49 16 14 2;~M32 10V22M68 10V22"},
    {"book", "blue", "M6 18Q28 10 47 24V88Q28 74 6 80Z;M94 18Q72 10 53 24V88Q72 74 94 80Z"},
    {"scroll", "paper", "M18 6H62L84 28V94H18ZR30 38 42 7 2R30 54 42 7 2R30 70 26 7 2"},
    // Arms
    {"tank", "olive", "R56 31 42 8 2;M24 48L29 27Q46 20 62 27L68 48Z;M4 61L14 49H82L94 61Z;R5 63 88 22 11O18 74 6O34 74 6O49 74 6O64 74 6O80 74 6"},
    {"lighttank", "sand", "R52 37 28 6 2;M32 52L36 33H54L60 52Z;M8 66L20 52H72L92 64V70H8Z;O27 75 13O27 75 5;O72 75 13O72 75 5"},
    {"heavytank", "grey", "M60 25H88V22H99V39H88V36H60Z;R16 18 52 26 5;M4 60V45H86L96 60Z;R3 62 94 26 10O16 75 7O33 75 7O50 75 7O67 75 7O84 75 7"},
    {"destroyer", "bronze", "R56 43 43 7 1;M5 63L14 36H54L86 63Z;R5 65 84 20 10O18 75 5O33 75 5O47 75 5O61 75 5O76 75 5"},
    {"artillery", "red", "M36 46L80 6 89 16 47 56Z;M10 64V38H42L58 54H84L92 64Z;R6 66 86 20 10O19 76 5O34 76 5O49 76 5O64 76 5O79 76 5"},
    {"antiair", "cyan", "M38 42L58 4 65 8 46 46Z;M52 46L74 10 81 15 60 50Z;M24 56L28 36H62L68 56H84L92 65H8L14 56Z;R6 67 86 20 10O19 77 5O34 77 5O49 77 5O64 77 5O79 77 5"},
    {"cannon", "silver", "M30 50L76 16 86 30 42 68Z;M72 12L84 4 98 26 86 34Z;M8 90L20 64H52L66 90Z;O36 62 19O36 62 7"},
    {"shell", "gold", "M34 40Q34 16 50 2Q66 16 66 40Z;R32 44 36 40 2;R27 86 46 10 2"},
    {"missile", "silver", "M28 48L8 54 26 30 44 30ZM52 72L46 92 70 74 70 56Z;M92 8Q90 36 48 72L28 52Q64 10 92 8ZO68 32 7;M26 62L38 74 10 90Z"},
    {"track", "grey", "R4 28 92 46 23R12 36 76 30 15;O27 51 11O27 51 4;O50 51 9O50 51 3;O73 51 11O73 51 4"},
    {"engine", "silver", "M30 14H66V23H54V32H42V23H30Z;M4 42H12V74H4ZM86 40H96V78H86Z;M16 36H66L74 46H84V78H70L62 86H34L24 76H16ZM52 42L36 63H47L44 79 62 56H50Z"},
    {"radar", "green", "M26 92L38 62H54L66 92Z;M18 18L78 72C36 98 -4 54 18 18Z;~M50 44L68 25;O72 21 9"},
    {"plane", "silver", "M50 4Q58 10 57 36L95 58V68L57 58 55 80 68 88V95L50 91 32 95V88L45 80 43 58 5 68V58L43 36Q42 10 50 4Z"},
    {"sword", "silver", "M92 8L88 28 46 68 32 54 72 12Z;~M22 50L50 78M34 66L14 86"},
    {"swords", "silver", "M8 8L26 12 72 60 60 72 12 26Z;M92 8L88 26 40 72 28 60 74 12Z;~M20 58L42 80M30 70L13 87M80 58L58 80M70 70L87 87"},
    {"shield", "blue", "M50 5Q68 18 88 18Q92 72 50 96Q8 72 12 18Q32 18 50 5ZM50 20Q62 28 76 29Q76 64 50 82Z"},
    {"helmet", "olive", "M14 60C12 2 88 2 86 60ZS50 39 5 14 6;M4 64H96L90 76H10Z"},
    {"bomb", "grey", "~M62 34L72 22Q80 12 88 20;O44 60 34M22 56Q24 40 40 37L42 44Q30 46 29 57Z"},
    {"skull", "paper", "M30 92V74C-12 52 16 6 50 6C84 6 112 52 70 74V92H60V82H55V92H45V82H40V92ZO33 48 11O67 48 11M50 58L56 70H44Z"},
    {"burst", "orange", "M50 2L60 28 84 12 74 40 98 48 74 60 86 86 58 73 48 98 39 72 12 86 26 59 2 46 28 39 16 12 41 27Z"},
    // Nature
    {"fire", "orange", "M50 3C56 26 84 38 84 64C84 104 16 104 16 64Q16 46 30 33Q31 46 39 48Q35 22 50 3ZM50 58Q30 84 50 87Q70 84 50 58Z"},
    {"drop", "blue", "M50 4C62 28 82 44 82 64C82 104 18 104 18 64C18 44 38 28 50 4ZM29 62Q29 82 48 84L48 78Q36 76 36 62Z"},
    {"bolt", "yellow", "M60 3L18 56H44L36 97 82 40H54Z"},
    {"snow", "cyan", "~M50 10V90M15 30L85 70M15 70L85 30;S50 50 6 14 26"},
    {"wind", "green", "~M10 36H56C76 36 74 10 56 15M10 54H78C96 54 94 30 80 35M20 72H52C70 72 68 94 54 89"},
    {"sun", "yellow", "S50 50 10 48 31O50 50 25;O50 50 20"},
    {"moon", "purple", "M56 6C-10 8 -6 98 58 94Q80 92 92 68C46 84 26 34 56 6Z"},
    {"leaf", "green", "M90 8C96 66 60 92 24 78L14 94 8 89 60 36 19 68C4 30 44 12 90 8Z"},
    {"sprout", "green", "~M50 90V52;M48 56Q6 60 8 22Q48 20 48 56Z;M52 46Q50 8 92 10Q94 50 52 46Z"},
    {"wing", "white", "M94 8Q92 30 72 38L86 38Q80 56 60 57L70 61Q58 76 36 72L10 92C6 40 36 26 94 8Z"},
    // Goods
    {"coin", "gold", "O50 50 44;O50 50 33S50 52 5 24 11"},
    {"crystal", "cyan", "M26 14H40L31 37H5ZM74 14H60L69 37H95Z;M45 14H55L64 37H36Z;M5 42H31L45 88ZM95 42H69L55 88Z;M36 42H64L50 92Z"},
    {"gem", "purple", "M50 4L90 27V73L50 96 10 73V27Z;M50 24L73 37V63L50 76 27 63V37ZM50 32L34 41V54Z"},
    {"ore", "grey", "M6 74L18 40 40 32 48 88H20Z;M70 42L88 48 96 76 80 88H60Z;M34 50L44 14 66 10 78 46 66 90H42Z"},
    {"ingot", "silver", "M4 84L12 58H42L49 84Z;M51 84L58 58H88L96 84Z;M27 54L35 28H65L73 54Z"},
    {"wood", "brown", "O28 70 21O28 70 8;O72 70 21O72 70 8;O50 32 21O50 32 8"},
    {"fuel", "red", "M14 22L26 6 38 15 27 30Z;M44 10H76Q86 10 86 20V86Q86 94 78 94H24Q16 94 16 86V38ZR50 18 28 9 4M51 40Q26 78 51 81Q76 78 51 40Z"},
    {"battery", "green", "R38 4 24 12 3;R24 14 52 82 8M55 28L35 58H48L44 82 65 49H52Z"},
    {"ticket", "orange", "M4 24H96V41Q84 50 96 59V76H4V59Q16 50 4 41ZS41 51 5 17 8R70 30 4 10 1R70 45 4 10 1R70 60 4 10 1"},
    {"card", "blue", "R20 6 60 88 8M50 26L68 50 50 74 32 50Z"},
    {"box", "bronze", "M10 31L47 48V94L10 75Z;M90 31L53 48V94L90 75Z;M50 7L88 25 50 43 12 25Z"},
    {"chest", "gold", "R10 52 80 36 4;M10 48C8 8 92 8 90 48Z;R39 38 22 26 4O50 51 4"},
    {"bag", "sand", "M32 8H68L60 25H40Z;M38 30H62C104 64 92 94 50 94C8 94 -4 64 38 30ZM50 50L62 65 50 80 38 65Z"},
    {"capsule", "pink", "M9 54H91C87 106 13 106 9 54Z;M9 50C9 -4 91 -4 91 50ZS50 31 5 14 6;R5 47 90 9 3"},
    {"potion", "green", "M40 16H60V38L86 80Q90 94 76 94H24Q10 94 14 80L40 38ZO42 76 6O58 64 4;R33 6 34 12 4"},
    {"chip", "accent", "~M34 10V90M66 10V90M10 34H90M10 66H90;R20 20 60 60 6R35 35 30 30 3"},
    {"wrench", "silver", "M88 20L72 36 62 26 78 9C52 0 38 22 45 42L10 76C2 88 14 98 25 90L58 55C80 62 98 44 88 20Z"},
    {"hammer", "silver", "~M54 42L14 86;M36 20L52 4 94 46 78 62Z"},
    {"nut", "silver", "M28 12H72L94 50 72 88H28L6 50ZO50 50 19"},
    {"piece", "purple", "M14 28H36C22 0 72 0 58 28H78V48C104 36 104 82 78 70V90H56C68 64 26 64 38 90H14Z"},
    {"dress", "pink", "M34 8Q50 24 66 8L94 26 84 46 72 40V92H28V40L16 46 6 26Z"},
    // Food
    {"candy", "pink", "M32 50L4 30Q12 50 4 70ZM68 50L96 30Q88 50 96 70Z;O50 50 25M34 46Q38 33 51 33V39Q43 39 40 48Z"},
    {"bowl", "red", "~M34 32Q26 24 34 12M52 32Q44 22 52 8M70 32Q62 24 70 12;M6 46H94Q92 74 68 82V92H32V82Q8 74 6 46Z"},
    {"rice", "white", "M50 10C66 10 98 66 92 78Q88 90 50 90Q12 90 8 78C2 66 34 10 50 10ZR35 56 30 30 2"},
    {"bread", "bronze", "M10 74C-8 14 108 14 90 74Q50 84 10 74ZM28 40L34 38 38 56 32 57ZM47 36H53V55H47ZM72 40L66 38 62 56 68 57Z"},
    {"meat", "orange", "~M50 50L20 80;O13 78 8;O22 87 8;M34 46C38 -10 110 -4 90 46Q80 66 54 66Z"},
    {"fish", "cyan", "M4 50Q36 6 72 44L96 26Q88 50 96 74L72 56Q36 94 4 50ZO24 46 5"},
    {"cake", "pink", "R10 70 80 18 3;M10 44H90V65H10Z;M10 40L68 20 90 40Z;O58 20 11"},
    {"cup", "paper", "~M70 36C98 32 96 66 68 64;M12 24H74V56Q74 78 52 78H34Q12 78 12 56Z;R6 83 76 9 4"},
    {"can", "olive", "M18 30Q50 44 82 30V82Q50 100 18 82ZS50 64 5 16 7;E50 22 32 12"},
};
// clang-format on

/// Calls `paint` for each layer, with its shape current and the width of its line (0 for a shape).
void forEachLayer(Canvas& canvas, const Glyph& glyph, Box box, const std::function<void(double)>& paint) {
    // Paths and line widths are both given in units of the square, so paint has to run inside this
    // call and not after it. That way an outline keeps its proportion to the glyph at every box
    // size, and a box that is not square leaves the glyph centred rather than stretched.
    canvas.inSquare(box, [&] {
        // Later layers are painted over earlier ones, so reordering them in the table changes the
        // picture. "target", for instance, splits in two: a circle with four ticks as a line, then
        // a filled dot on top.
        for (const auto& layer : explode(";", glyph.layers)) {
            // The mark counts only as the first character and then holds for the whole layer, so a
            // line and a shape cannot share one. "ban" puts its ring and its slash in a single
            // line layer.
            const bool isLine = layer.starts_with('~');
            // The mark is cut off because it is no path command. Canvas starts a new shape only
            // once the last one has been painted, so paint has to fill or stroke at least once per
            // layer; otherwise the next layer's outline would be added to this one.
            canvas.path(layer.substr(isLine ? 1 : 0));
            paint(isLine ? lineWidth : 0);
        }
    });
}

} // namespace

// Compares the whole name, with case, from the top of the table, so of two entries with one name
// only the first could be found. The result points into the constant table: it stays valid as long
// as the program runs and must not be freed.
const Glyph* findGlyph(std::string_view name) {
    for (const Glyph& glyph : glyphs)
        if (glyph.name == name) return &glyph;
    // An unknown name is an ordinary result, so callers must test for null before they pass the
    // glyph on by reference.
    return nullptr;
}

void drawGlyph(Canvas& canvas, const Glyph& glyph, Box box, const Ink& ink, double spread) {
    forEachLayer(canvas, glyph, box, [&](double line) {
        // A line layer arrives with 10 and is left unfilled, as a fill would close its open path
        // and flood the space between the ends. A shape is filled with holes, so the circle in
        // "nut" stays open.
        if (line == 0) canvas.fillHollow(ink);
        // Half of a stroke falls outside the outline, so a spread of 7 adds 3.5 units all round,
        // both to a shape (0 + 7) and to a line (10 + 7 = 17). It also narrows holes by the same
        // amount. With no spread a shape gets no stroke, while a line is drawn at its plain 10.
        if (line + spread > 0) canvas.stroke(ink, line + spread);
    });
}

// Works in two passes over all layers instead of finishing one layer at a time. If each layer
// brought its wide outline with it, the outline of an upper layer would cut into the body of the
// one below.
void drawSolidGlyph(Canvas& canvas, const Glyph& glyph, Box box, Color color) {
    const Color outline = darker(color, 0.8);
    // The gradient is fixed to the glyph's square and not to a layer, so light falls across all
    // parts as on one object. The plain colour comes half way, at (47.5, 50). The coordinates mean
    // this only while the square is in force, so the ink belongs inside forEachLayer.
    const Ink body = Ink::linear(25, 0, 70, 100, {lighter(color, 0.7), color, darker(color, 0.35)});
    // Lays the silhouette beneath everything, 3.5 units wider than the glyph on each side.
    drawGlyph(canvas, glyph, box, outline, 7);
    forEachLayer(canvas, glyph, box, [&](double line) {
        // A line is stroked at 10 - 1 = 9 over the 17 wide outline, which leaves a rim of 4 on
        // both sides. A shape takes four steps on the same outline, and their order counts: the
        // dark fill shows where fillHollow then leaves holes, the body covers the inner half of
        // the 3.5 stroke, and the thin white edge comes last so that nothing hides it.
        if (line > 0)
            canvas.stroke(body, line - 1);
        else
            canvas.fill(darker(color, 0.55)).stroke(outline, 3.5).fillHollow(body).stroke(white.withAlpha(0.3), 0.9);
    });
}

} // namespace torva::art
