// Small things that carry a meaning: pictograms, item icons, badges, digits and lettering.

#include "tools/art/paint/sheet.hpp"

#include <algorithm>

namespace torva::art {
namespace {

// A glyph color name that findColor does not know becomes the accent before sheet.color sees it.
Color glyphColor(const Sheet& sheet, const Glyph& glyph) {
    return sheet.color(findColor(glyph.color).value_or(theme::accent));
}

// The margin follows the shorter side, so an area of 100 by 50 is inset by 3.
void drawPictogram(Sheet& sheet) {
    sheet.label(sheet.area().inset(sheet.area().shortSide() * 0.06), sheet.color(theme::paper));
}

void drawCornerCaption(Sheet& sheet, Color color) {
    sheet.wordArt(sheet.caption(), sheet.area().part(0.04, 0.04, 0.6, 0.3), color, {.slanted = true, .align = 0});
}

void drawObject(Sheet& sheet) {
    const Glyph& glyph = *sheet.glyph("box");
    const Box box = sheet.area();
    // The glyph goes down first because the caption lies over its lower third.
    drawSolidGlyph(sheet, glyph, box.inset(box.shortSide() * 0.04), glyphColor(sheet, glyph));
    sheet.wordArt(sheet.caption(), box.part(0, 0.66, 1, 0.34), white, {});
}

void drawItem(Sheet& sheet) {
    const Glyph& glyph = *sheet.glyph("box");
    const Color color = glyphColor(sheet, glyph);
    const Color rim = findColor(sheet.recipe.text("rim")).value_or(mix(theme::steel, color, 0.4));
    // Everything inside is laid out on a square of about 100 units with its middle at 50 50; the
    // tile runs from 2 to 98.
    sheet.inSquare(sheet.area(), [&] {
        const Box tile{2, 2, 96, 96};
        sheet.box(tile, 9).fill(Ink::down(0, 100, {mix(theme::ground, rim, 0.2), mix(theme::ground, rim, 0.5)}));
        sheet.within([&] {
            sheet.rays(50, 50, 75, 10, lighter(rim, 0.4).withAlpha(0.25));
            sheet.glow(50, 50, 52, color.withAlpha(0.45));
        });
        // The tile is given again because rays and glow were drawn in between. Stroking the rim
        // after them keeps it on top of the light, and the glyph then gets the square from 15 to
        // 85.
        sheet.box(tile, 9).stroke(Ink::down(0, 100, {lighter(rim, 0.4), rim}), 3);
        drawSolidGlyph(sheet, glyph, tile.inset(13), color);
    });
    drawCornerCaption(sheet, white);
}

void drawEmblem(Sheet& sheet) {
    const Color color = sheet.color(theme::accent);
    const std::string kind = sheet.recipe.text("kind", "hex");
    sheet.inSquare(sheet.area(), [&] {
        // Any kind other than shield or circle ends as the hexagon.
        sheet.path(kind == "shield"   ? "M50 4Q70 14 91 14Q96 72 50 96Q4 72 9 14Q30 14 50 4Z"
                   : kind == "circle" ? "O50 50 45"
                                      : "M50 4L91 27V73L50 96 9 73V27Z");
        // One path serves all three layers: the fill covers the inner half of the 8 wide ink, and
        // the 4 wide line on the same edge leaves 2 units of ink showing outside.
        sheet.stroke(theme::ink, 8).fill(Ink::down(0, 100, {darker(color, 0.3), darker(color, 0.72)}));
        sheet.stroke(Ink::down(0, 100, {lighter(color, 0.6), color}), 4);
        sheet.label({21, 20, 58, 58});
    });
}

void drawBadge(Sheet& sheet) {
    // The inset of 2 leaves room for the outer half of the 4 wide outline.
    const Box box = sheet.area().inset(2);
    const Color color = sheet.color(theme::red);
    sheet.box(box, box.shortSide()).stroke(theme::ink.withAlpha(0.7), 4);
    sheet.fill(Ink::down(0, box.bottom(), {color, darker(color, 0.35)})).stroke(lighter(color, 0.7), 1.6);
    sheet.label(box.inset(box.shortSide() * 0.26, box.shortSide() * 0.2));
}

void drawStamp(Sheet& sheet) {
    const Box box = sheet.area();
    const Color color = sheet.color(theme::red);
    // The origin moves to the middle of the area, so the frame has to be centered on 0 0 to turn
    // in place.
    sheet.at(box.middleX(), box.middleY(), 1, 1, -10, [&] {
        // The width limits the height in narrow areas: 200 by 100 gives 62, while 100 by 100 gives
        // 45 instead of 62.
        const double height = std::min(box.height * 0.62, box.width * 0.45);
        const Box frame{-box.width * 0.43, -height / 2, box.width * 0.86, height};
        sheet.box(frame, 6).fill(theme::ink.withAlpha(0.55)).stroke(color, height * 0.08);
        sheet.label(frame.inset(height * 0.2), color);
    });
}

void drawBubble(Sheet& sheet) {
    const Box box = sheet.area().inset(2);
    // The tail takes a fifth of the height up to 14: a box 50 high is split into 40 and 10, one
    // 100 high into 86 and 14.
    const double tail = std::min(box.height * 0.2, 14.0);
    const Box body{box.x, box.y, box.width, box.height - tail};
    const Color color = sheet.color(theme::paper);
    // Body and tail share one path, and the tail starts 1 unit inside the body. Filling after the
    // stroke hides the outline where they meet.
    sheet.box(body, 12).move(box.middleX() + tail, body.bottom() - 1).line(box.middleX(), box.bottom());
    sheet.line(box.middleX() - tail, body.bottom() - 1).close().stroke(theme::ink, 4).fill(color);
    // Green stands in for brightness: above 0.6 the lettering is dark, otherwise light.
    sheet.label(body.inset(body.shortSide() * 0.2), color.g > 0.6 ? theme::ground : theme::paper);
}

void drawWord(Sheet& sheet) {
    sheet.wordArt(sheet.caption(), sheet.area(), sheet.color(theme::gold),
                  {.size = sheet.recipe.number("size", 1000), .slanted = true});
}

void drawDigit(Sheet& sheet) {
    const Box box = sheet.area();
    // The size depends on the height alone, so digits in boxes of equal height ask for the same
    // size.
    sheet.wordArt(sheet.caption(), box, sheet.color(white), {.size = box.height * 0.92});
}

void drawLogo(Sheet& sheet) {
    const Box box = sheet.area();
    const Color color = sheet.color(theme::accent);
    const Box crest = box.part(0.3, 0.02, 0.4, 0.96);
    drawGlyph(sheet, *sheet.glyph("gear"), crest, darker(color, 0.55).withAlpha(0.85));
    // The bar is written in units of 200 by 100 around its middle; at a width of 400 each half
    // reaches 194 to its side.
    sheet.at(box.middleX(), box.height * 0.74, box.width / 200, box.height / 100, 0, [&] {
        sheet.mirrored([&] {
            sheet.path("M0 -3H97L90 4H42L37 18H0Z")
                .fill(theme::ink.withAlpha(0.9))
                .path("M0 -3H97L94 0H0Z")
                .fill(color);
        });
    });
    sheet.wordArt(sheet.caption(), box.part(0.03, 0.14, 0.94, 0.56), color);
    // This strip fits the deep middle of the dark plate, so it must move along with the plate.
    sheet.letters(sheet.recipe.text("sub"), box.part(0.33, 0.78, 0.34, 0.1)).fill(theme::gold);
}

void drawDial(Sheet& sheet) {
    const Color color = sheet.color(theme::accent);
    sheet.inSquare(sheet.area(), [&] {
        sheet.circle(50, 50, 43).stroke(color.withAlpha(0.8), 0.8);
        // Each arc covers 84 of 120 degrees, which leaves gaps of 36. The arcs gather in one path
        // that is stroked after the loop.
        for (int third = 0; third < 3; ++third)
            sheet.arc(50, 50, 47, third * 120, third * 120 + 84);
        sheet.stroke(color, 2.6);
        // Ticks stand every 10 degrees and run inward from the ring at 43; every third one is
        // longer, which makes 12 long ticks.
        for (int tick = 0; tick < 36; ++tick)
            sheet.at(50, 50, 1, 1, tick * 10,
                     [&] { sheet.move(43, 0).line(tick % 3 == 0 ? 38.5 : 41, 0).stroke(color.withAlpha(0.8), 0.7); });
        sheet.label({27, 27, 46, 46}, color);
    });
}

// The kinds listed for the emblem have to match the names tested in drawEmblem.
constexpr ImageStyle styles[] = {
    {"glyph", drawPictogram}, {"object", drawObject},
    {"item", drawItem},       {"emblem", drawEmblem, "hex shield circle"},
    {"badge", drawBadge},     {"stamp", drawStamp},
    {"bubble", drawBubble},   {"word", drawWord},
    {"digit", drawDigit},     {"logo", drawLogo},
    {"dial", drawDial},
};

} // namespace

// The span stays valid for the whole run because the table has static storage.
std::span<const ImageStyle> markStyles() {
    return styles;
}

} // namespace torva::art
