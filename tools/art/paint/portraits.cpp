// People in every framing: standing, bust, face icon, cut-in, and the small animated figure.

#include "tools/art/paint/person.hpp"
#include "tools/art/paint/sheet.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace torva::art {
namespace {

/// Puts the head at a fraction of the image's height, with `units` of the person fitting in that height.
void place(Sheet& sheet, Looks looks, double across, double down, double units) {
    const Box box = sheet.area();
    const double scale = box.height / units;
    const bool animated = sheet.recipe.has("frame");
    // One full sine over the loop, so the last frame runs on into the first. With four frames the
    // progress is 0.125, 0.375, 0.625 and 0.875, which moves the head 1.06 units down twice, then
    // 1.06 up twice.
    const double breath = animated ? std::sin(sheet.progress() * 2 * std::numbers::pi) * 1.5 : 0;
    // Frames count from 0, so with `frames=4` the eyes close in frame 3 alone. `looks` is a copy,
    // which leaves the caller's untouched.
    looks.blinking = animated && sheet.recipe.integer("frame", 0) == sheet.recipe.integer("frames", 0) - 1;
    sheet.at(box.width * across, box.height * down + breath * scale, scale, scale, 0,
             [&] { drawPerson(sheet, looks); });
}

// Lays no outline of its own: it fills and clips to the path that the caller has just laid, the
// rounded tile of a face icon or the whole area of a cut-in.
void drawBackdrop(Sheet& sheet, const Looks& looks) {
    const Box box = sheet.area();
    sheet.fill(Ink::down(0, box.height, {darker(looks.eyes, 0.7), darker(looks.eyes, 0.2)}));
    sheet.within([&] { sheet.rays(box.middleX(), box.middleY(), box.width, 14, white.withAlpha(0.25)); });
}

void drawPortrait(Sheet& sheet) {
    const Box box = sheet.area();
    sheet.faded(Ink::down(box.height * 0.92, box.height, {white, transparent}),
                [&] { place(sheet, looksOf(sheet.recipe), 0.5, 0.27, 470); });
}

void drawBust(Sheet& sheet) {
    place(sheet, looksOf(sheet.recipe), 0.5, 0.36, 240);
}

void drawFaceIcon(Sheet& sheet) {
    const Looks looks = looksOf(sheet.recipe);
    const Box tile = sheet.area().inset(2);
    const double radius = tile.shortSide() * 0.09;
    sheet.box(tile, radius);
    drawBackdrop(sheet, looks);
    // The outline is laid afresh to clip the person, and once more for the border, which goes on
    // last so that hair or shoulders cannot cover it.
    sheet.box(tile, radius).within([&] { place(sheet, looks, 0.5, 0.46, 138); });
    sheet.box(tile, radius).stroke(theme::mist, 3);
    // A `glyph=` marks a thing that stands for the person, such as their data, on a disc in the top right corner,
    // clear of the counts that the game writes at the foot.
    if (const Glyph* mark = sheet.glyph()) {
        // For a tile of 100 the disc has radius 17 and its centre lies 21 in from the top and
        // right edges. The glyph's square reaches 0.68 of the radius each way, so its corners, at
        // 0.96, stay on the disc.
        const double r = tile.shortSide() * 0.17;
        const double x = tile.x + tile.width - r - tile.shortSide() * 0.04;
        const double y = tile.y + r + tile.shortSide() * 0.04;
        sheet.circle(x, y, r).fill(theme::ground.withAlpha(0.9)).stroke(sheet.color(theme::accent), 3);
        drawSolidGlyph(sheet, *mark, Box{x - r * 0.68, y - r * 0.68, r * 1.36, r * 1.36}, sheet.color(theme::accent));
    }
}

void drawCutIn(Sheet& sheet) {
    const Looks looks = looksOf(sheet.recipe);
    const Box box = sheet.area();
    sheet.box(box);
    drawBackdrop(sheet, looks);
    // The caption's box ends at 56% of the width, so a person with a caption moves over to 75%.
    place(sheet, looks, sheet.caption().empty() ? 0.5 : 0.75, 0.42, 150);
    sheet.box({0, 0, box.width, 4}).box({0, box.height - 4, box.width, 4}).fill(lighter(looks.eyes, 0.5));
    sheet.wordArt(sheet.caption(), box.part(0.04, 0.3, 0.52, 0.4), theme::gold);
}

struct Stance {
    double shift = 0;
    double hop = 0;
    double lean = 0;
};

// `swing` rises from 0 to 1 and falls back, so an action starts and ends near rest. "die" follows
// `progress` itself and stays down at the end. Any other name, "idle" included, gets the small
// hop.
Stance stanceOf(std::string_view action, double progress) {
    const double swing = std::sin(progress * std::numbers::pi);
    if (action == "attack") return {.shift = 30 * swing, .lean = 16 * swing};
    if (action == "skill") return {.hop = 26 * swing};
    if (action == "hit") return {.shift = -16 * swing, .lean = -14 * swing};
    if (action == "die") return {.shift = 95 * progress, .hop = 36 * progress, .lean = -88 * progress};
    return {.hop = 4 * swing};
}

void drawFigure(Sheet& sheet) {
    const Looks looks = looksOf(sheet.recipe);
    const Box box = sheet.area();
    const std::string action = sheet.recipe.text("kind", "idle");
    const Stance stance = stanceOf(action, sheet.progress());
    const double scale = box.shortSide() / 290;
    sheet.at(box.middleX(), box.height * 0.94, scale, scale, 0, [&] {
        // The shadow and the glow lie outside the stance's transform, so they stay in place while
        // the figure hops or leans.
        sheet.ellipse(0, 0, 46, 9).fill(black.withAlpha(0.3));
        if (action == "skill") sheet.glow(0, -120, 135, looks.eyes.withAlpha(stance.hop / 30));
        sheet.at(stance.shift, -stance.hop, 1, 1, stance.lean, [&] {
            sheet.at(0, -160, 1, 0.8, 0, [&] { drawBackHair(sheet, looks); });
            sheet.at(0, -135, 0.62, 0.275, 0, [&] { drawBody(sheet, looks); });
            sheet.at(0, -162, 1, 1, looks.headTilt, [&] { drawHead(sheet, looks); });
        });
    });
}

/// The head and the body side by side, as the regions that a generated skeleton's atlas names.
void drawSkeletonPage(Sheet& sheet) {
    const Looks looks = looksOf(sheet.recipe);
    const Box box = sheet.area();
    // The page is laid out as 400 by 200 units and stretched to the image, so the regions keep
    // their shares of it at any size.
    sheet.at(0, 0, box.width / 400, box.height / 200, 0, [&] {
        // The clip keeps long hair out of the body's half.
        sheet.box({0, 0, 200, 200}).within([&] {
            sheet.at(100, 100, 1, 0.48, 0, [&] { drawBackHair(sheet, looks); });
            sheet.at(100, 100, 1, 1, 0, [&] { drawHead(sheet, looks); });
        });
        sheet.at(300, 32, 0.62, 0.275, 0, [&] { drawBody(sheet, looks); });
    });
}

// The kinds of "figure" must agree with the names that `stanceOf` tests.
constexpr ImageStyle styles[] = {
    {"portrait", drawPortrait},
    {"bust", drawBust},
    {"face", drawFaceIcon},
    {"cutin", drawCutIn},
    {"figure", drawFigure, "idle attack skill hit die"},
    {"skeleton", drawSkeletonPage},
};

} // namespace

std::span<const ImageStyle> portraitStyles() {
    return styles;
}

} // namespace torva::art
