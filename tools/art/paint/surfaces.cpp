// What the interface is built of: panels, buttons, frames, windows, gauges and masks.

#include "tools/art/paint/sheet.hpp"

#include <algorithm>

namespace torva::art {
namespace {

// The cut grows with the box until the short side reaches about 62, then stays at 16.
double cornerCut(Box box) {
    return std::min(box.shortSide() * 0.26, 16.0);
}

/// Lays the outline that the option "kind" names.
void outline(Sheet& sheet, Box box, std::string_view usualKind = "cut") {
    // The recipe's own kind wins over the style's usual one. Only the path is laid here; the
    // caller strokes, fills or clips it.
    const std::string kind = sheet.recipe.text("kind", usualKind);
    const double lean = box.shortSide() * 0.28;
    if (kind == "cut") {
        sheet.chamfer(box, cornerCut(box));
    } else if (kind == "circle") {
        sheet.ellipse(box.middleX(), box.middleY(), box.width / 2, box.height / 2);
    } else if (kind == "slant") {
        // The top edge is moved right and the bottom edge left by `lean`, which is 14 for a box 50
        // high.
        sheet.move(box.x + lean, box.y).line(box.right(), box.y).line(box.right() - lean, box.bottom());
        sheet.line(box.x, box.bottom()).close();
    } else if (kind == "torso") {
        // Round shoulders, drawn in to the waist and out again to the hips.
        const double shoulder = box.width * 0.14;
        const double waist = box.width * 0.17;
        const double hip = box.width * 0.05;
        // Runs clockwise from the left shoulder. In a box of 100 by 200 the shoulders curve over
        // 14 units, the waist lies 17 in from each side at y = 132, and the hips 5 in at the
        // bottom.
        sheet.move(box.x, box.y + shoulder).bend(box.x, box.y, box.x + shoulder, box.y);
        sheet.line(box.right() - shoulder, box.y).bend(box.right(), box.y, box.right(), box.y + shoulder);
        sheet.bend(box.right() - waist, box.y + box.height * 0.5, box.right() - waist, box.y + box.height * 0.66);
        sheet.line(box.right() - hip, box.bottom()).line(box.x + hip, box.bottom());
        sheet.line(box.x + waist, box.y + box.height * 0.66);
        sheet.bend(box.x + waist, box.y + box.height * 0.5, box.x, box.y + shoulder).close();
    } else if (kind == "hex" || kind == "diamond") {
        // A diamond is a hexagon whose flat top has no length: with a width of 100 both upper
        // points fall on 50.
        const double point = kind == "hex" ? lean : box.width / 2;
        sheet.move(box.x, box.middleY()).line(box.x + point, box.y).line(box.right() - point, box.y);
        sheet.line(box.right(), box.middleY()).line(box.right() - point, box.bottom());
        sheet.line(box.x + point, box.bottom()).close();
    } else {
        // Any name not matched above, "square" among them, gives sharp corners.
        sheet.box(box, kind == "pill" ? box.shortSide() : kind == "round" ? cornerCut(box) * 0.8 : 0);
    }
}

// Lays slanting lines across the box and beyond its sides, so callers clip it with `within`.
// `step` must be above 0, or the loop would not end.
void hatch(Sheet& sheet, Box box, double step, Color color) {
    // Each line ends `box.height` to the left of its start, so the starts run that far past the
    // right edge to cover the lower right corner.
    for (double x = box.x; x < box.right() + box.height; x += step)
        sheet.move(x, box.y).line(x - box.height, box.bottom());
    sheet.stroke(color, step * 0.36);
}

void drawFill(Sheet& sheet) {
    const Color color = sheet.color(white);
    outline(sheet, sheet.area(), "square");
    // A shaded part catches the light from above, as plate does.
    if (sheet.recipe.has("shaded"))
        sheet.fill(Ink::down(0, sheet.area().bottom(), {lighter(color, 0.3), color, darker(color, 0.3)}));
    else
        sheet.fill(color);
    // The parts of a cut-out figure keep a darker rim, so that a limb reads apart from the body it crosses.
    if (const double edge = sheet.recipe.number("edge", 0); edge > 0) {
        // A stroke straddles its path, so the path moves in by half the rim's width: an edge of 6
        // is inset by 3 and just touches the image's border.
        outline(sheet, sheet.area().inset(edge / 2), "square");
        sheet.stroke(darker(color, 0.45), edge);
    }
    sheet.label(sheet.area().inset(sheet.area().shortSide() * 0.2));
}

void drawPanel(Sheet& sheet) {
    // Half of the widest stroke below, which is 3, so that nothing is cut off at the image's edge.
    const Box box = sheet.area().inset(1.5);
    const Color trim = sheet.color(theme::accent);
    const Color top = mix(hex(0x1d2b3d), trim, 0.07);
    // A panel lets a hint of what lies behind it through, unless it is opaque: a speech box over its own speaker.
    const double face = sheet.recipe.has("opaque") ? 1 : 0.95;
    outline(sheet, box);
    sheet.fill(Ink::down(0, box.bottom(), {top.withAlpha(face), theme::ground.withAlpha(face)}));
    sheet.within([&] { hatch(sheet, box, 10, white.withAlpha(0.014)); });
    // The hatching has laid lines of its own, so the outline is laid again for the strokes.
    outline(sheet, box);
    sheet.stroke(mix(theme::steel, trim, 0.22), 2);
    // The two strokes in the trim's colour follow the whole outline, but their ink fades out at
    // this distance from the top left and the bottom right corner, so only those corners light up.
    const double reach = std::min(box.shortSide() * 0.7, 70.0);
    sheet.stroke(Ink::radial(box.x, box.y, reach, {trim, trim, trim.withAlpha(0)}), 3);
    sheet.stroke(Ink::radial(box.right(), box.bottom(), reach, {trim, trim, trim.withAlpha(0)}), 3);
    sheet.label(box.inset(box.shortSide() * 0.24));
}

void drawPlate(Sheet& sheet) {
    const Box box = sheet.area().inset(1);
    const Color base = sheet.color(theme::ground);
    // White adds up to 3, so only colours near it count as pale. A pale plate keeps its colour and
    // takes dark letters; another given colour is darkened by half, and the default ground stays
    // as it is.
    const bool pale = base.r + base.g + base.b > 2.2;
    const Color face = pale || !sheet.recipe.has("color") ? base : darker(base, 0.5);
    outline(sheet, box, "round");
    sheet.fill(Ink::down(0, box.bottom(), {face.withAlpha(0.92), darker(face, pale ? 0.08 : 0.25).withAlpha(0.92)}));
    sheet.stroke(mix(base, theme::mist, 0.3).withAlpha(0.8), 1.5);
    sheet.label(box.inset(box.shortSide() * 0.2), pale ? theme::ground : theme::paper);
}

void drawButton(Sheet& sheet) {
    const Box box = sheet.area().inset(2.5);
    const Color color = sheet.color(theme::accent);
    // The face is dark enough for white letters whatever the colour.
    const double shade = std::clamp(0.3 * color.r + 0.6 * color.g + 0.1 * color.b - 0.36, 0.0, 0.55);
    const Color face = darker(color, shade);
    outline(sheet, box);
    // The dark stroke goes first. The face then covers its inner half, which leaves a rim of 2.5
    // outside.
    sheet.stroke(theme::ink.withAlpha(0.85), 5);
    sheet.fill(Ink::down(box.y, box.bottom(), {lighter(face, 0.1), darker(face, 0.2), darker(face, 0.42)}));
    sheet.within([&] {
        sheet.box(box.part(0, 0, 1, 0.48)).fill(white.withAlpha(0.07));
        // The glow's centre lies below the button, at 0.22 of its width, and its radius is 0.5, so
        // only the upper part shows, rising 0.28 of the width above the bottom edge.
        sheet.glow(box.middleX(), box.bottom() + box.width * 0.22, box.width * 0.5, color.withAlpha(0.8));
    });
    outline(sheet, box.inset(0.5));
    sheet.stroke(Ink::down(box.y, box.bottom(), {lighter(color, 0.55), lighter(color, 0.05)}), 1.8);
    sheet.label(box.inset(box.shortSide() * 0.22));
}

void drawTab(Sheet& sheet) {
    const Box box = sheet.area().inset(1);
    const Color color = sheet.color(theme::accent);
    outline(sheet, box);
    sheet.fill(Ink::down(0, box.bottom(), {mix(theme::ground, color, 0.1), mix(theme::ground, color, 0.4)}));
    sheet.stroke(mix(theme::steel, color, 0.4), 1.6);
    // The bar is clipped to the tab, so it follows cut or round corners instead of sticking out at
    // the base.
    sheet.within([&] { sheet.box({0, box.bottom() - 4, box.right(), 4}).fill(color); });
    sheet.label(box.inset(box.shortSide() * 0.24));
}

void drawHeader(Sheet& sheet) {
    const Box box = sheet.area();
    const Color color = sheet.color(theme::accent);
    const Color face = mix(theme::ground, color, 0.3);
    // The header is built from plain boxes and does not read "kind", unlike the styles that call
    // `outline`.
    sheet.box(box).fill(Ink::across(0, box.width, {face, theme::ground.withAlpha(0.9), theme::ground.withAlpha(0.1)}));
    sheet.box({0, box.height - 2, box.width, 2}).fill(Ink::across(0, box.width, {color, color.withAlpha(0)}));
    // The bar's width is 14% of the height, and stops growing at 6 pixels, from a height of about
    // 43.
    sheet.box({0, 0, std::min(6.0, box.height * 0.14), box.height}).fill(color);
    sheet.letters(sheet.caption(), box.inset(box.height * 0.4, box.height * 0.24), {.align = 0}).fill(theme::paper);
}

void drawBand(Sheet& sheet) {
    const Box box = sheet.area();
    const Color color = sheet.color(theme::accent);
    // The ends of the band and its two lines fade together. The label is drawn after this, outside
    // the fade, so its letters keep their full strength.
    sheet.faded(Ink::across(0, box.width, {transparent, white, white, white, white, transparent}), [&] {
        const Color face = mix(theme::ground, color, 0.25);
        sheet.box(box).fill(
            Ink::down(0, box.height, {face.withAlpha(0.9), theme::ground.withAlpha(0.9), face.withAlpha(0.9)}));
        sheet.box({0, 0, box.width, 2}).box({0, box.height - 2, box.width, 2}).fill(color);
    });
    sheet.label(box.inset(box.width * 0.15, box.height * 0.22));
}

void drawLine(Sheet& sheet) {
    const Box box = sheet.area();
    const Color color = sheet.color(theme::accent);
    const std::vector<Color> fading{color.withAlpha(0), color, color, color, color.withAlpha(0)};
    // The longer side decides whether the line lies or stands; a square image gets a level one.
    if (box.width >= box.height)
        sheet.box({0, box.middleY() - 1, box.width, 2}).fill(Ink::across(0, box.width, fading));
    else
        sheet.box({box.middleX() - 1, 0, 2, box.height}).fill(Ink::down(0, box.height, fading));
}

void drawShade(Sheet& sheet) {
    const Color color = sheet.color(theme::ink);
    sheet.box(sheet.area()).fill(Ink::down(0, sheet.area().height, {color, color.withAlpha(0.7), color.withAlpha(0)}));
}

void drawFrame(Sheet& sheet) {
    // Without a "size" the width is 4% of the short side, but never below 2 or above 10.
    const double width = sheet.recipe.number("size", std::clamp(sheet.area().shortSide() * 0.04, 2.0, 10.0));
    const Box box = sheet.area().inset(width);
    const Color color = sheet.color(theme::accent);
    outline(sheet, box, "round");
    // The dark stroke is wider than the bright one laid on it. At a width of 10 it is 17 wide, so
    // 3.5 shows on each side, and its outer half of 8.5 stays within the inset of 10.
    sheet.stroke(darker(color, 0.7).withAlpha(0.8), width * 1.7);
    sheet.stroke(
        Ink::linear(0, 0, box.width, box.height, {lighter(color, 0.7), color, lighter(color, 0.4), darker(color, 0.2)}),
        width);
}

void drawSlot(Sheet& sheet) {
    const Box box = sheet.area().inset(2);
    const Color color = sheet.color(theme::steel);
    outline(sheet, box, "round");
    sheet.fill(theme::ink.withAlpha(0.75)).stroke(color, 2.5);
    // The lines are clipped to the slot and drawn over its border's inner half as well as its
    // face.
    sheet.within([&] { hatch(sheet, box, 14, color.withAlpha(0.14)); });
    sheet.label(box.inset(box.shortSide() * 0.3), lighter(color, 0.35));
}

void drawGauge(Sheet& sheet) {
    const Box box = sheet.area();
    const Color color = sheet.color(theme::accent);
    // No inset is needed here, since a gauge has no stroke that could be cut off. The track's
    // inset of 0.75 is half of its stroke.
    outline(sheet, box, "pill");
    sheet.fill(Ink::down(0, box.height, {lighter(color, 0.55), color, darker(color, 0.25)}));
}

void drawTrack(Sheet& sheet) {
    outline(sheet, sheet.area().inset(0.75), "pill");
    sheet.fill(theme::ink.withAlpha(0.9)).stroke(sheet.color(theme::steel), 1.5);
}

/// The corner is 60 pixels square and centred on the base's corner; the edge is one pixel long and lies outside it.
void drawWindowPiece(Sheet& sheet) {
    // How far the window's rim reaches beyond the base. The base's corner is at 30 in the corner
    // piece, so the rim starts at 30 - 26 = 4. The corner's border, 2 wide and centred on 5,
    // covers 4 to 6 and meets the edge piece's line. Change one and the others must follow.
    constexpr double rim = 26;
    const Box box = sheet.area();
    const Color trim = sheet.color(theme::accent);
    const Color face = hex(0x152131);
    const Color border = mix(theme::steel, trim, 0.35);
    const std::string piece = sheet.recipe.text("kind", "base");
    if (piece == "base") {
        sheet.box(box).fill(face);
    } else if (piece == "edge") {
        sheet.box({0, box.height - rim, box.width, rim}).fill(face);
        sheet.box({0, box.height - rim, box.width, 2}).fill(border);
    } else {
        sheet.inSquare(box, [&] {
            // Turns the square's 100 units into the 60 pixels of the piece, so that the paths
            // below can be read as pixels.
            sheet.at(0, 0, 100.0 / 60, 100.0 / 60, 0, [&] {
                // The path runs on to 70, past the piece's end at 60, which keeps the border off
                // the sides that join the base and the edges.
                sheet.path("M5 70V17L17 5H70V70Z").fill(face).stroke(border, 2);
                sheet.path("M5.5 36V17L17 5.5H36").stroke(trim, 3);
            });
        });
    }
}

void drawMask(Sheet& sheet) {
    const Box box = sheet.area();
    const bool hole = sheet.recipe.has("hole");
    const double margin = sheet.recipe.number("margin", 3);
    // The background takes the opposite colour of the shape. With "hole" the two are swapped: a
    // black shape on white.
    sheet.box(box).fill(hole ? white : black);
    // A level: only the part below that share of the height shows, as a gauge's liquid does.
    const double below = sheet.recipe.number("below", 0);
    // "half" is the triangle in the upper left. It is handled here because `outline` does not know
    // the name and would lay a square; "below" has no effect on it.
    if (sheet.recipe.text("kind") == "half")
        sheet.move(margin, margin).line(box.width - margin, margin).line(margin, box.height - margin).close();
    else if (below > 0)
        outline(sheet, box.inset(margin).part(0, below, 1, 1 - below), "square");
    else
        outline(sheet, box.inset(margin), "square");
    sheet.fill(hole ? black : white);
}

// These are the names that `outline` understands; a new shape has to be added in both places.
constexpr std::string_view shapes = "cut round square pill circle slant hex diamond torso";

// A style without a third entry does not look at "kind". The mask has its own list, with "half" in
// place of "torso".
constexpr ImageStyle styles[] = {
    {"fill", drawFill, shapes},
    {"panel", drawPanel, shapes},
    {"plate", drawPlate, shapes},
    {"button", drawButton, shapes},
    {"tab", drawTab, shapes},
    {"frame", drawFrame, shapes},
    {"slot", drawSlot, shapes},
    {"gauge", drawGauge, shapes},
    {"track", drawTrack, shapes},
    {"header", drawHeader},
    {"band", drawBand},
    {"line", drawLine},
    {"shade", drawShade},
    {"window", drawWindowPiece, "base corner edge"},
    {"mask", drawMask, "cut round square pill circle slant hex diamond half"},
};

} // namespace

std::span<const ImageStyle> surfaceStyles() {
    return styles;
}

} // namespace torva::art
