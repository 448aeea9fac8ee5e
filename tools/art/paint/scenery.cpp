// Backgrounds, and the banners that are made of them. A scene is drawn 640 units high and as wide as the image needs.

#include "tools/art/paint/person.hpp"
#include "tools/art/paint/sheet.hpp"

#include <algorithm>
#include <cmath>

namespace torva::art {
namespace {

// Scene units, not pixels: `draw` scales them to the image, and the land starts around `horizon`.
constexpr double height = 640;
constexpr double horizon = 400;

struct Daylight {
    std::string_view name;
    Color zenith, haze, sun;
    /// How much the land is darkened.
    double gloom;
};
// The first entry is the one that a scene keeps when the recipe's "time" matches no name.
constexpr Daylight daylights[] = {{"day", hex(0x2f6cb5), hex(0xbfe0e8), hex(0xfff6dc), 0.08},
                                  {"dusk", hex(0x232a5c), hex(0xf59a62), hex(0xffd79a), 0.48},
                                  {"night", hex(0x070c1e), hex(0x28506e), hex(0xbfe4ff), 0.68},
                                  {"storm", hex(0x1c1420), hex(0xa2443c), hex(0xff9a66), 0.6}};

// Paints one scene from back to front, each layer covering the feet of the one behind it. The
// helpers share the sheet's random sequence, so adding, dropping or moving a single draw changes
// everything that is placed after it. It keeps a reference to the sheet, which must outlive it.
class Scene {
public:
    // The width follows the image's proportions: 1920 by 1080 pixels give 1920 * 640 / 1080, about
    // 1138 units.
    explicit Scene(Sheet& sheet) : sheet_(sheet), width_(sheet.area().width * height / sheet.area().height) {
        for (const Daylight& light : daylights)
            if (light.name == sheet.recipe.text("time", "day")) light_ = light;
    }

    void draw(std::string_view usualKind) {
        const std::string kind = sheet_.recipe.text("kind", usualKind);
        const double zoom = sheet_.recipe.number("zoom", 1);
        const double scale = zoom * sheet_.area().height / height;
        // Zooms about the middle of the bottom edge. At zoom 2 an image of 1000 by 600 gets its
        // origin at -500, -600 and a scene of 2000 by 1200 pixels, of which the lower middle
        // shows.
        sheet_.at(sheet_.area().width * (1 - zoom) / 2, sheet_.area().height * (1 - zoom), scale, scale, 0, [&] {
            if (kind == "grid") return grid();
            if (kind == "hangar" || kind == "room") return interior(kind == "room");
            if (kind == "map") return map();
            // Every other kind is a landscape, and a name that `landscape` does not know either
            // comes out as a green field.
            landscape(kind);
        });
        // The darkening at the top and bottom is laid in image pixels, outside the scene's
        // transform, so that zoom does not move it.
        const Box box = sheet_.area();
        sheet_.box(box).fill(Ink::down(
            0, box.height, {theme::ink.withAlpha(0.3), transparent, transparent, theme::ink.withAlpha(0.45)}));
    }

private:
    double anyX() { return sheet_.between(0, width_); }
    Box whole() const { return {0, 0, width_, height}; }
    /// A colour of the land in this light, seen through so much air.
    Color lit(Color color, double distance) const {
        // At distance 0 only the gloom changes the colour; at 1 nothing but the air's colour is
        // left. The far ridge, at 0.68, keeps about a third of its own.
        return mix(darker(color, light_.gloom), mix(light_.haze, light_.zenith, 0.25), distance);
    }

    void landscape(std::string_view kind) {
        const Color soil = kind == "desert"                    ? hex(0xd9ae6a)
                           : kind == "snow"                    ? hex(0xe6f0fa)
                           : kind == "ruins" || kind == "city" ? hex(0x6f7268)
                                                               : hex(0x5f9148);
        sky();
        ridge(horizon - 70, 90, 0.5, lit(hex(0x4a5f80), 0.68));
        ridge(horizon - 20, 55, 0.4, lit(mix(soil, hex(0x3a4f68), 0.6), 0.48));
        // The sea replaces the layers of land, but keeps the sky and the two far ridges.
        if (kind == "sea") return sea();
        // The farther row comes first, so that the nearer one overlaps it.
        if (kind == "city" || kind == "ruins")
            for (const double distance : {0.45, 0.2})
                skyline(distance, kind == "ruins");
        for (int layer = 0; layer < 4; ++layer) {
            // From back to front the layers get distances 0.36, 0.24, 0.12 and 0, and heights 414,
            // 446, 506 and 594, so the gaps widen towards the viewer.
            const double distance = 0.36 - layer * 0.12;
            const double y = horizon + 14 + layer * layer * 14 + layer * 18;
            // The shift halves the count for each nearer layer while the trees grow: a forest has
            // 60, 30 and 15 trees of size 34, 94 and 274. The nearest layer has none.
            const int trees = kind == "forest" ? 60 : kind == "field" || kind == "snow" ? 10 : 0;
            if (layer < 3)
                woods(y + 10, trees >> layer, 34 + layer * layer * (kind == "forest" ? 60 : 22),
                      lit(hex(0x23533f), distance));
            // Drawn after its own trees, so that the ground hides their feet.
            ridge(y, kind == "desert" ? 26 : 10, 0.12, lit(darker(soil, layer * 0.09), distance));
        }
        brushwork(lit(soil, 0));
    }

    void sky() {
        sheet_.box(whole()).fill(
            Ink::down(0, horizon, {light_.zenith, mix(light_.zenith, light_.haze, 0.4), light_.haze}));
        const bool night = light_.name == "night";
        // Stars are drawn at night only, and by day they take nothing from the random sequence.
        // They fade towards the horizon, from 0.9 at the top to about 0.02 at y = 300.
        for (int star = 0; night && star < 120; ++star) {
            const double x = anyX();
            const double y = sheet_.between(0, 300);
            sheet_.circle(x, y, sheet_.between(0.5, 1.6)).fill(white.withAlpha(0.9 - y / 340));
        }
        const double sunX = width_ * sheet_.between(0.2, 0.8);
        const double sunY = light_.name == "dusk" ? 250 : 120;
        sheet_.glow(sunX, sunY, 300, light_.sun.withAlpha(night ? 0.3 : 0.7));
        sheet_.circle(sunX, sunY, 28).fill(lighter(light_.sun, 0.6));
        // A scene 1138 units wide gets nine clouds.
        for (int count = 0; count < width_ / 130; ++count)
            cloud();
    }

    void cloud() {
        // `x` and `y` are drawn in statements of their own because C++ does not fix the order in
        // which a call's arguments are evaluated; the same seed could otherwise give another
        // picture.
        const double x = anyX();
        const double y = sheet_.between(70, 300);
        // Lower clouds are smaller, as if farther off: the factor falls from about 1.13 at y = 70
        // to 0.55 at y = 300.
        const double size = sheet_.between(0.6, 1.5) * (1.3 - y / 400);
        const Color color = mix(light_.sun, light_.haze, light_.gloom);
        sheet_.at(x, y, size, size, 0, [&] {
            // Thirteen puffs, up to 44 in radius in the middle and 11 at the ends, form one path
            // that is filled once, so their overlaps do not show through the translucent colour.
            // The fill fades out at y = 18, which hides the puffs' undersides.
            for (int puff = -6; puff <= 6; ++puff) {
                const double radius = sheet_.between(0.5, 1) * (44 - std::abs(puff) * 5.5);
                sheet_.ellipse(puff * 24, -radius * 0.5, radius * 1.6, radius);
            }
            sheet_.fill(Ink::down(-60, 18,
                                  {color.withAlpha(0.9 - light_.gloom * 0.6), color.withAlpha(0.5 - light_.gloom * 0.3),
                                   color.withAlpha(0)}));
        });
    }

    // Fills everything from a wavy crest down to the bottom of the scene, so ridges must be drawn
    // from far to near.
    void ridge(double y, double rise, double roughness, Color color) {
        const double phase = sheet_.between(0, 100);
        sheet_.move(-10, height);
        for (double x = -10; x < width_ + 20; x += 10) {
            // One random phase shifts all the waves by different multiples, which gives each ridge
            // its own outline. Since y grows downwards, the cusps of the absolute sines point up
            // and read as peaks. A rise of 90 with roughness 0.5 reaches from 76.5 above `y` to
            // 117 below it.
            const double swell = std::sin(x / 170 + phase) * 0.6 + std::sin(x / 71 + phase * 2) * 0.25;
            const double crags =
                std::abs(std::sin(x / 47 + phase * 3)) * 0.7 + std::abs(std::sin(x / 19 + phase)) * 0.2;
            sheet_.line(x, y + rise * (swell + crags * roughness));
        }
        sheet_.line(width_ + 20, height)
            .close()
            .fill(Ink::down(y - rise, y + rise + 90, {lighter(color, 0.07), color, darker(color, 0.12)}));
    }

    void woods(double y, int count, double size, Color color) {
        for (int tree = 0; tree < count; ++tree) {
            const double scale = size * sheet_.between(0.7, 1.25) / 100;
            // The outline is about 110 units high, so dividing the size by 100 makes a tree
            // roughly as tall as `size`, give or take the random factor.
            sheet_.at(anyX(), y + 8, scale, scale, 0, [&] {
                // The right half of a tree. It reaches half a unit past the middle, so that no
                // seam shows between it and its mirrored, lighter twin.
                constexpr std::string_view half = "M0 -110L12 -80 6 -81 19 -54 10 -56 27 -22 3 -26V10H-0.5Z";
                sheet_.path(half).fill(darker(color, 0.18));
                sheet_.at(0, 0, -1, 1, 0, [&] { sheet_.path(half).fill(color); });
            });
        }
    }

    void skyline(double distance, bool ruined) {
        const Color wall = lit(hex(0x4a5468), distance);
        // Windows glow in a standing city when the gloom is 0.2 or more, which leaves out "day"
        // with its 0.08.
        const Color window = ruined || light_.gloom < 0.2 ? darker(wall, 0.3) : theme::gold.withAlpha(0.75);
        for (double x = -20; x < width_;) {
            const double across = sheet_.between(46, 100);
            const double top = horizon - sheet_.between(10, 90 + distance * 220);
            // At 0 all the points of the roof share one height and the roof is flat; in a ruin
            // each drops by its own share of this.
            const double broken = ruined ? sheet_.between(14, 60) : 0;
            sheet_.move(x, horizon + 50)
                .line(x, top)
                .line(x + across * 0.3, top + broken * 0.2)
                .line(x + across * 0.45, top + broken);
            sheet_.line(x + across * 0.7, top + broken * 0.6)
                .line(x + across, top + broken * 1.3)
                .line(x + across, horizon + 50)
                .close();
            // The clip cuts off the windows that would hang in the air above a broken roof.
            sheet_.fill(Ink::across(x, x + across, {lighter(wall, 0.06), wall, darker(wall, 0.2)})).within([&] {
                for (double y = top + 12; y < horizon + 10; y += 20)
                    for (double left = x + 8; left < x + across - 12; left += 14)
                        if (sheet_.random.between(0, 2) > 0) sheet_.box({left, y, 6, 9}).fill(window);
            });
            // The far row, at distance 0.45, leaves gaps of at most 16 units and the near one, at
            // 0.2, up to 46. A tower is at least 46 wide and overlaps the next by no more than 6,
            // so `x` always advances and the loop ends.
            x += across + sheet_.between(-6, 70 - distance * 120);
        }
    }

    void sea() {
        sheet_.box({0, horizon, width_, height})
            .fill(Ink::down(horizon, height, {lit(hex(0x2a7fb0), 0.5), lit(hex(0x14608c), 0)}));
        brushwork(light_.sun);
        // The beach comes last and covers the glints at the bottom.
        ridge(height - 50, 22, 0.1, lit(hex(0xdcc590), 0));
    }

    /// Loose flat strokes that grow towards the viewer and give the ground its painted look.
    void brushwork(Color color) {
        // Squaring `near` crowds the strokes towards the horizon: 0.5 lands at about 488, and 1 at
        // 646. The same number sets length and thickness, so near strokes are also the larger
        // ones.
        for (int stroke = 0; stroke < width_ / 4; ++stroke) {
            const double near = sheet_.random.fraction();
            const double length = sheet_.between(8, 30) * (0.5 + near * 2);
            const Color tone = stroke % 2 == 0 ? lighter(color, 0.3) : darker(color, 0.5);
            sheet_.ellipse(anyX(), horizon + 36 + near * near * 210, length, 0.8 + near * 2.4)
                .fill(tone.withAlpha(0.16));
        }
    }

    void floor(Color color, Color lines) {
        sheet_.box({0, horizon + 30, width_, height}).fill(Ink::down(horizon, height, {color, darker(color, 0.5)}));
        // The boards are 70 apart at the back and 210 at the front, so they point to one vanishing
        // point at y = 325.
        for (int line = -14; line <= 14; ++line)
            sheet_.move(width_ / 2 + line * 70, horizon + 30).line(width_ / 2 + line * 210, height);
        // The squares put the cross lines at 430, 438, 462, 502, 558 and 630, closer together
        // towards the back wall.
        for (int line = 0; line < 6; ++line)
            sheet_.move(0, horizon + 30 + line * line * 8).line(width_, horizon + 30 + line * line * 8);
        sheet_.stroke(lines, 1.5);
    }

    void interior(bool homely) {
        constexpr double bay = 280;
        const Color wall = homely ? hex(0x6a5748) : hex(0x2c3a4c);
        sky();
        ridge(300, 30, 0.4, lit(hex(0x4a5f80), 0.55));
        // Puts the middle of a bay on the middle of the image. For a width of 1138 this is 569 mod
        // 280 - 420 = -411, and the bay from 429 to 709 has its centre at 569. The result is
        // always between -420 and -140, so the first bay starts off the left edge.
        const double first = std::fmod(width_ / 2, bay) - bay * 1.5;
        sheet_.box(whole());
        // These holes must match the window frame in `interiorBay`, which has its corner at 44,
        // 130 and measures 192 by 180.
        for (double x = first; x < width_; x += bay)
            sheet_.box({x + 44, 130, bay - 88, 180});
        // The windows are left out of the wall's fill, so the sky and ridge painted before stay
        // visible through them.
        sheet_.fillHollow(Ink::down(0, horizon, {darker(wall, 0.6), wall, darker(wall, 0.2)}));
        floor(homely ? hex(0x7a5a3c) : hex(0x414d5c), black.withAlpha(0.22));
        // The bays follow the floor because their shafts of light fall on it.
        for (double x = first; x < width_; x += bay)
            sheet_.at(x, 0, 1, 1, 0, [&] { interiorBay(wall, homely); });
    }

    void interiorBay(Color wall, bool homely) {
        const Color beam = darker(wall, 0.55);
        sheet_.path("R44 130 192 180 0M108 130V310M172 130V310M44 190H236M44 250H236").stroke(beam, 5);
        sheet_.path("M0 30H280M0 84H280M0 84L47 30 93 84 140 30 187 84 233 30 280 84").stroke(beam, 7);
        // Each bay draws only the post on its left edge; the next bay supplies the one on the
        // right.
        sheet_.path("R-15 0 30 436 0").fill(Ink::across(-15, 15, {lighter(wall, 0.1), beam}));
        sheet_.path("R15 350 250 8 0").fill((homely ? theme::gold : theme::accent).withAlpha(0.35));
        // The shaft starts at the window's sill, from 44 to 236, and widens to the right as it
        // reaches the floor.
        sheet_.path("M44 310H236L330 600H70Z")
            .fill(Ink::down(310, 600, {light_.sun.withAlpha(0.16), light_.sun.withAlpha(0)}));
        sheet_.glow(140, 108, 70, theme::gold.withAlpha(0.45));
        sheet_.path("M132 88H148L164 106H116Z").fill(theme::ink).path("E140 107 16 3").fill(hex(0xfff2c8));
        // The number of crates is drawn once, before the loop, and a room has none. Each stands on
        // y = 446, just in front of the floor's back edge at 430.
        for (int crate = homely ? 0 : sheet_.random.between(0, 3); crate > 0; --crate) {
            const double side = sheet_.between(40, 70);
            const Box box{sheet_.between(20, 210), 446 - side, side * 1.2, side};
            sheet_.box(box, 2)
                .fill(darker(hex(0x66744a), sheet_.between(0.25, 0.5)))
                .stroke(beam, 2)
                .box(box.inset(7))
                .stroke(beam.withAlpha(0.5), 2);
        }
    }

    void grid() {
        const Color color = sheet_.color(theme::accent);
        sheet_.box(whole()).fill(Ink::down(0, height, {theme::ink, mix(hex(0x14233a), color, 0.16), theme::ground}));
        for (int column = 0; column * 60 < width_ + 60; ++column) {
            for (int row = 0; row < 11; ++row) {
                // Cells are 76 wide but only 60 apart, so that their slanted sides interlock, and
                // odd columns sit half a row lower. A row is 69 high and a cell 66, which leaves a
                // gap of 3.
                sheet_.at(column * 60, row * 69 + column % 2 * 34.5, 1, 1, 0, [&] {
                    // The fourth power leaves a cell faint unless its draw is near 1: 0.5 gives an
                    // alpha of 0.006, 0.9 gives 0.059.
                    sheet_.path("M-38 0L-19 -33H19L38 0 19 33H-19Z")
                        .fill(color.withAlpha(std::pow(sheet_.random.fraction(), 4) * 0.09));
                    sheet_.stroke(color.withAlpha(0.055), 1.2);
                });
            }
        }
        sheet_.glow(width_ / 2, height * 0.55, 420, color.withAlpha(0.14));
    }

    void map() {
        const Color land = darker(sheet_.color(hex(0x56784e)), 0.35);
        sheet_.box(whole()).fill(land);
        for (int hill = 0; hill < width_ / 70; ++hill) {
            const double x = anyX();
            const double y = sheet_.between(0, height);
            sheet_.at(x, y, 1.5, 1, sheet_.between(0, 180), [&] {
                // Nested copies make the contour lines. A hill that starts at 1.9 gets six rings,
                // down to 0.4, and each lays its faint light over the last, so the top is palest.
                // The turn shrinks with the size, which twists the rings a little.
                for (double size = sheet_.between(0.8, 1.9); size > 0.2; size -= 0.3)
                    sheet_.at(0, 0, size, size, size * 14, [&] {
                        sheet_.path("M-60 0C-60 -50 -10 -30 14 -48C60 -66 70 0 46 22C20 60 -60 56 -60 0Z")
                            .fill(lighter(land, 0.6).withAlpha(0.05));
                        sheet_.stroke(theme::ink.withAlpha(0.16), 1);
                    });
            });
        }
        sheet_.move(-20, 470).bend(width_ * 0.25, 600, width_ * 0.45, 360).bend(width_ * 0.62, 150, width_ + 20, 190);
        // The same path is stroked twice: the narrower water leaves 4 units of bank on each side.
        sheet_.stroke(darker(land, 0.4), 30).stroke(hex(0x2c5f7c), 22);
        // One loop lays both the upright and the level lines, so it runs to the longer of the two
        // sides.
        for (double x = 0; x < std::max(width_, height); x += 80)
            sheet_.move(x, 0).line(x, height).move(0, x).line(width_, x);
        sheet_.stroke(white.withAlpha(0.07), 1);
    }

    Sheet& sheet_;
    double width_;
    Daylight light_ = daylights[0];
};

void drawScene(Sheet& sheet) {
    Scene(sheet).draw("field");
    const Box box = sheet.area();
    sheet.wordArt(sheet.caption(), box.inset(box.width * 0.12, box.height * 0.2), theme::gold,
                  {.size = sheet.recipe.number("size", 72)});
}

void drawBanner(Sheet& sheet) {
    const Box box = sheet.area().inset(2);
    const Color color = sheet.color(theme::accent);
    const double cut = std::min(box.shortSide() * 0.16, 20.0);
    // A person takes precedence over a glyph when the recipe names both. Either one narrows the
    // text to make room on the right.
    const bool pictured = sheet.recipe.has("who") || sheet.glyph();
    const double textWidth = pictured ? 0.62 : 0.9;
    const std::string sub = sheet.recipe.text("sub");
    // The scene, tint, rays and picture are clipped to the cut corners; the border and letters
    // come afterwards, at full strength.
    sheet.chamfer(box, cut).within([&] {
        Scene(sheet).draw("grid");
        sheet.box(box).fill(Ink::across(
            0, box.width,
            {darker(color, 0.8).withAlpha(0.85), darker(color, 0.6).withAlpha(0.45), color.withAlpha(0.1)}));
        sheet.rays(box.width * 0.8, box.middleY(), box.width * 0.5, 14, lighter(color, 0.5).withAlpha(0.35));
        if (sheet.recipe.has("who")) {
            const double scale = std::min(box.height / 150, box.width / 380);
            // The person is built from a new recipe with nothing but the seed, so the banner's own
            // options, such as its colour and kind, do not alter their looks.
            const Looks looks = looksOf({.options = {{"seed", sheet.recipe.text("who")}}});
            sheet.at(box.width * 0.81, box.height * 0.42, scale, scale, 0, [&] { drawPerson(sheet, looks); });
        } else if (sheet.glyph()) {
            drawSolidGlyph(sheet, *sheet.glyph(), box.part(0.68, 0.14, 0.28, 0.72),
                           findColor(sheet.glyph()->color).value_or(color));
        }
    });
    sheet.chamfer(box, cut).stroke(lighter(color, 0.2), 2.5);
    // Without a second line the caption sits lower. With one it ends at 0.66 of the height, just
    // above the line's start at 0.68.
    sheet.wordArt(sheet.caption(), box.part(0.05, sub.empty() ? 0.22 : 0.12, textWidth, 0.54), lighter(color, 0.4),
                  {.size = sheet.recipe.number("size", 64), .slanted = true});
    sheet.letters(sub, box.part(0.06, 0.68, textWidth - 0.02, 0.18), {.size = 26})
        .stroke(theme::ink, 4)
        .fill(theme::paper);
}

// Both styles share this list, which must keep step with the names tested in `Scene`.
constexpr std::string_view sceneries = "field forest desert snow sea city ruins hangar room map grid";
constexpr ImageStyle styles[] = {{"scene", drawScene, sceneries}, {"banner", drawBanner, sceneries}};

} // namespace

std::span<const ImageStyle> sceneryStyles() {
    return styles;
}

} // namespace torva::art
