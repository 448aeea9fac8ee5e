/*
 * Draws small scenes off screen and checks the finished frame by the colours of single pixels and
 * by its number of draw calls. A test puts nodes on the stage, calls draw(), which saves the frame
 * as a picture and decodes it into the shared `frame`, and then probes that frame with shows() or
 * colorAt(). Probes read what was decoded last, so a change to the stage is seen after another
 * draw(). Tables of cases lay their subjects out on the grid of cell(), in the same order for
 * drawing and probing. The later tests also turn to the decoder itself, to pictures read or
 * decoded ahead, and to damaged files.
 */
#include "display_fixture.hpp"
#include "platform/read_ahead.hpp"
#include "platform/tree/texture.hpp"

#include <thread>

namespace torva {
namespace {

constexpr Color red{1, 0, 0};
constexpr Color green{0, 1, 0};
constexpr Color blue{0, 0, 1};

class Render : public DisplayFixture {
protected:
    // The name is made of the colour, its alpha and the side, so that two different flat pictures
    // in one test never share a file name.
    static Texture flat(Color color, int side = 40) {
        return picture(fmt::format("{}-{}-{}-{}-{}.png", color.r, color.g, color.b, color.a, side),
                       png(side, side, [=](int, int) { return color; }));
    }

    /// Draws the frame, and gives its number of draw calls.
    int draw() {
        // One file serves for every draw and is written over. A frame that can't be decoded makes
        // value() throw, so a test stops there instead of probing the picture of an earlier draw.
        const std::filesystem::path file = folder.path() / "frame.png";
        const int drawCalls = runtime.drawOffScreen(file).value();
        frame = detail::decodeImage(disk::read(file).value()).value();
        return drawCalls;
    }

    // Takes a place in screen units, of which each is two pixels wide: {231.5, 50} reads pixel
    // (463, 100). The alpha of the pixel is left out, and the place must lie inside the frame.
    [[nodiscard]] Color colorAt(Point point) const {
        const std::uint8_t* pixel = frame.at(static_cast<int>(point.x * 2), static_cast<int>(point.y * 2));
        return rgb(pixel[0], pixel[1], pixel[2]);
    }

    // Compares by the channel that differs most, not by the sum of the differences. The usual
    // tolerance of 0.03 is between 7 and 8 steps of 255, enough for rounding in the blending; the
    // failure text gives the colour that was found.
    [[nodiscard]] testing::AssertionResult shows(Point point, Color wanted, double tolerance = 0.03) const {
        const Color seen = colorAt(point);
        if (std::max({std::abs(seen.r - wanted.r), std::abs(seen.g - wanted.g), std::abs(seen.b - wanted.b)}) <=
            tolerance)
            return testing::AssertionSuccess();
        return testing::AssertionFailure()
               << fmt::format("({}, {}) is {:.2f} {:.2f} {:.2f}", point.x, point.y, seen.r, seen.g, seen.b);
    }

    /// The centres of a grid of cells 50 units apart.
    static Point cell(int index) { return {30.0 + 50 * (index % 11), 30.0 + 50 * (index / 11)}; }

    // What colorAt() reads: the last frame drawn, or a picture that a test has decoded into it by
    // itself.
    detail::Bitmap frame;
};

// The sprite is {1, 0, 0.4} at half strength over {0.5, 0.5, 0.2}. In blue, that is 0.2 + 0.1 =
// 0.3 for Normal, 0.2 + 0.2 = 0.4 for Add, 0.2 * (0.2 + 0.5) = 0.14 for Multiply, and 0.2 + 0.2 -
// 0.04 = 0.36 for Screen. Alpha thus weakens each blend towards the backdrop.
TEST_F(Render, Blends) {
    newRect(stage(), 2000, 2000).filled({0.5, 0.5, 0.2});
    const std::vector<std::pair<Blend, Color>> results{{Blend::Normal, {0.75, 0.25, 0.3}},
                                                       {Blend::Add, {1, 0.5, 0.4}},
                                                       {Blend::Multiply, {0.5, 0.25, 0.14}},
                                                       {Blend::Screen, {0.75, 0.5, 0.36}}};
    for (int index = 0; const auto& [blend, color] : results)
        newSprite(stage(), flat({1, 0, 0.4, 0.5})).at(cell(index++)).blended(blend);
    draw();
    for (int index = 0; const auto& [blend, color] : results)
        EXPECT_TRUE(shows(cell(index++), color));
}

// The group doubles its mask along with its content, and the inner mask, turned by 90 degrees,
// keeps the upper half instead of the left one. What remains of the red box is where both agree,
// to the upper left of (100, 100).
TEST_F(Render, MasksNestScaleAndTurn) {
    const Group outer = newGroup(stage()).at(100, 100).withScale(2);
    outer.setMask({.path = leftHalfMask()});
    newRect(outer, 100, 100).filled(red).setMask({.path = leftHalfMask(), .rotation = 90});
    // With showOutside the mask hides its right half but not what lies beyond its own picture: 10
    // units right of the centre is hidden, 40 units right is shown.
    newRect(stage(), 100, 100).at(300, 100).filled(green).setMask({.path = leftHalfMask(), .showOutside = true});
    draw();
    EXPECT_TRUE(shows({65, 65}, red));
    // In turn: right of the outer mask's middle, below the middle of the turned one, past the left
    // end of the doubled mask, and in the hidden half of the green box's mask.
    for (const Point hidden : {Point{120, 80}, {80, 120}, {55, 80}, {310, 100}})
        EXPECT_TRUE(shows(hidden, black));
    EXPECT_TRUE(shows({290, 100}, green));
    EXPECT_TRUE(shows({340, 100}, green));
}

// Clips and wipes must be worked out without a change of drawing state, since four sprites and
// shapes with different ones still have to fit into a single call.
TEST_F(Render, ClipsAndWipesCostNoDrawCall) {
    newSprite(stage(), flat(red)).at(50, 50).setClip({-10, -10, 10, 10});
    // The clip turns with its node and becomes a diamond that reaches 20 * 1.41 = 28 units
    // sideways. So (225, 100), 25 units out, is shown, while (218, 118) is hidden; a clip that
    // stayed upright would give the opposite for both.
    newRect(stage(), 100, 100).at(200, 100).rotated(45).filled(green).setClip({-20, -20, 20, 20});
    // A wipe at 0.25 leaves a quarter of the 40 units, here the right one from x = 410 to 420,
    // which is why 412 is blue and 408 is black.
    newSprite(stage(), flat(blue)).at(400, 50).withEffect(effect::linearWipe(0.25, {-1, 0}));
    newSprite(stage(), flat(blue)).at(400, 150).withEffect(effect::hue(120));
    EXPECT_EQ(draw(), 1);
    EXPECT_TRUE(shows({58, 58}, red));
    EXPECT_TRUE(shows({225, 100}, green));
    EXPECT_TRUE(shows({412, 50}, blue));
    for (const Point hidden : {Point{62, 50}, {218, 118}, {408, 50}})
        EXPECT_TRUE(shows(hidden, black));
}

TEST_F(Render, Effects) {
    struct Case {
        Effect effect;
        Point probe; ///< From the centre of a picture that is red on the left and blue on the right.
        Color color;
    };
    // Both probes stand well inside their half, 10 units from the seam between red and blue, so
    // that an effect without blur sees one plain colour there.
    const Point left{-10, -10};
    const Point right{10, -10};
    // Where an effect moves or mixes pixels, the probe stands where the result differs from the
    // plain picture: pixelate gives red at 5 units right of the seam, in the blue half, and the
    // blur gives an even mix on the seam. The two irises and the two radial wipes each test one
    // place that is gone and one that is still there.
    const std::vector<Case> cases{
        {effect::grayscale(), left, grey(0.3)},
        {effect::monotone(green), left, {0, 0.3, 0}},
        {effect::duotone(green, white, 0.2), right, green},
        {effect::exposure(-1), left, {0.5, 0, 0}},
        {effect::brightness(1), left, white},
        {effect::hue(120), left, green},
        {effect::sepia(), left, {0.39, 0.35, 0.27}},
        {effect::invert(), left, {0, 1, 1}},
        {effect::gaussianBlur(20), {0, 0}, {0.5, 0, 0.5}},
        {effect::zoomBlur(0.5, {0, 0.5}), {1, 0}, {0.9, 0, 0.1}},
        {effect::pixelate(30), {5, 0}, red},
        {effect::crystallize(4), {-18, 0}, red},
        {effect::dissolve(0), left, black},
        {effect::wobble(8), {-2, -15}, blue},
        {effect::iris(0.5), {-3, 0}, black},
        {effect::iris(0.5), {-18, 0}, red},
        {effect::linearWipe(0.5, {1, 0}, 1), {-10, 0}, {0.75, 0, 0}},
        {effect::radialWipe(0.25), right, black},
        {effect::radialWipe(0.25), {10, 10}, blue},
        {effect::vignette(0.2, 0.5), {-19, -19}, black},
    };
    const Texture halves = picture("halves.png", png(40, 40, [](int x, int) { return x < 20 ? red : blue; }));
    for (int index = 0; const Case& each : cases)
        newSprite(stage(), halves).at(cell(index++)).withEffect(each.effect);
    // Noise has no fixed colour to expect. Both places probed for it below lie in the red half of
    // the picture, so a difference between them can come from the noise alone.
    newSprite(stage(), halves).at(300, 200).withEffect(effect::noise());
    draw();
    // The tolerance is wider than usual, as several of the expected colours are rounded or lie on
    // a slope. The index in the message tells which row of the table failed.
    for (int index = 0; const Case& each : cases)
        EXPECT_TRUE(shows(cell(index++) + each.probe, each.color, 0.11)) << index;
    EXPECT_NE(colorAt({290, 200}), colorAt({285, 205}));
}

TEST_F(Render, ShapesHaveStrokesHollowsAndSmoothEdges) {
    newCircle(stage(), 30).at(50, 50).filled(transparent).stroked(4, red);
    // A square of 60 units with a notch cut from its top down to (30, 40). Its corner lies at
    // (120, 20) on the stage, so (150, 40) falls into the notch and has to stay empty, while (150,
    // 70) is below its tip. A fill that took the outline for convex would cover both.
    newPolygon(stage(), {{0, 0}, {30, 40}, {60, 0}, {60, 60}, {0, 60}}).at(150, 50).filled(green);
    newLine(stage(), {{200, 20}, {260, 80}}, 2, white);
    draw();
    EXPECT_TRUE(shows({80, 50}, red));
    EXPECT_TRUE(shows({150, 70}, green));
    EXPECT_TRUE(shows({230, 50}, white));
    for (const Point empty : {Point{50, 50}, {150, 40}})
        EXPECT_TRUE(shows(empty, black));
    // The place is 1.5 / 1.41 = 1.06 units from the middle of a line that reaches 1 unit to each
    // side, so it is on the softened edge. How much of the pixel is covered may vary, hence the
    // wide tolerance around a middle grey.
    EXPECT_TRUE(shows({231.5, 50}, grey(0.45), 0.25));
}

// Everything is removed or recoloured before the only draw, so what the frame shows of the old
// state can come from nothing but the captures.
TEST_F(Render, ACaptureKeepsTheMomentItWasTaken) {
    const Sprite subject = newSprite(stage(), flat(red)).at(50, 50);
    const Group window = newGroup(stage());
    // The clip cuts the blue sprite, which reaches from 190 to 230, down to 200 to 220. The
    // capture must keep that cut: 215 is blue and 225 is black.
    window.setClip({200, 0, 220, 100});
    newSprite(window, flat(blue)).at(210, 50);
    const Sprite first = captureScreen(stage()).at(screen::center);
    subject.remove();
    window.remove();
    const Shape other = newRect(stage(), 20, 20).at(100, 50).filled(green);
    // A capture of a stage that itself holds a capture. It carries the red and the blue on after
    // `first` is removed, and it covers the box that is blue by then with the green of before.
    captureScreen(stage()).at(screen::center);
    // The capture of one node keeps the node's place on the screen: drawn 100 units lower, it
    // shows the box from (100, 50) at (100, 150).
    captureNode(stage(), other).at(screen::center + Point{0, 100});
    first.remove();
    other.setFill(blue);
    draw();
    EXPECT_TRUE(shows({50, 50}, red));
    EXPECT_TRUE(shows({100, 50}, green));
    EXPECT_TRUE(shows({100, 150}, green));
    EXPECT_TRUE(shows({215, 50}, blue));
    EXPECT_TRUE(shows({225, 50}, black));
}

TEST_F(Render, QuadsPolygonsAndTintsShareOneCall) {
    newSprite(stage(), flat(white)).at(50, 50);
    newCircle(stage(), 20).at(150, 50).filled(green);
    newSprite(stage(), flat(white)).at(250, 50).filled(red);
    // The last sprite has no tint of its own and must come out white, which shows that the red of
    // the one before doesn't carry over within the shared call.
    newSprite(stage(), flat(white)).at(350, 50);
    EXPECT_EQ(draw(), 1);
    EXPECT_TRUE(shows({50, 50}, white));
    EXPECT_TRUE(shows({150, 50}, green));
    EXPECT_TRUE(shows({250, 50}, red));
    EXPECT_TRUE(shows({350, 50}, white));
}

TEST_F(Render, LargeOpaquePicturesAndLargeFillsPartTheBatch) {
    // Between two small pictures of the atlas, what is drawn unblended, or as a flat fill that reads no texture, parts
    // their batch, and the order stands.
    struct Case {
        const char* name;
        std::function<void()> add;
        // Three calls stand for the small picture, the large one on its own, and the second small
        // picture; one call means that the batch was not parted.
        int drawCalls;
        Color over = red; ///< Where it lies over the first small picture.
    };
    const Texture small = flat(green, 20);
    const std::vector<Case> cases{
        {"opaque picture", [] { newSprite(stage(), flat(red, 120)).at(200, 150).sized(120, 120); }, 3},
        {"opaque tint", [] { newSprite(stage(), flat(white, 120)).at(200, 150).sized(120, 120).filled(red); }, 3},
        {"opaque box", [] { newRect(stage(), 120, 120).at(200, 150).filled(red); }, 3},
        {"picture at half strength",
         [] { newSprite(stage(), flat(red, 120)).at(200, 150).sized(120, 120).withAlpha(0.5); }, 1},
        {"half-transparent picture",
         [] {
             newSprite(stage(), flat({1, 0, 0, 0.5}, 120)).at(200, 150).sized(120, 120);
         },
         1},
        {"translucent tint",
         [] {
             newRect(stage(), 120, 120).at(200, 150).filled({1, 0, 0, 0.5});
         },
         1},
        {"large translucent box",
         [] {
             // 300 by 200 units, against the 120 by 120 of the translucent box above that stays in
             // the batch: for a translucent fill it is the size that decides. Half red over green
             // gives {0.5, 0.5, 0}.
             newRect(stage(), 300, 200).at(200, 150).filled({1, 0, 0, 0.5});
         },
         3,
         {0.5, 0.5, 0}},
        {"large box multiplied",
         [] {
             // Green {0, 1, 0} times {1, 0.5, 0} is {0, 0.5, 0}, so the blend must hold in a call
             // of its own too.
             newRect(stage(), 300, 200).at(200, 150).filled({1, 0.5, 0}).blended(Blend::Multiply);
         },
         3,
         {0, 0.5, 0}},
        // Its softened edges are shaded as the pictures' are.
        {"large rounded box", [] { newRoundedRect(stage(), 300, 200, 10).at(200, 150).filled(red); }, 1},
        {"rounded box", [] { newRoundedRect(stage(), 120, 120, 10).at(200, 150).filled(red); }, 1},
        {"turned box", [] { newRect(stage(), 120, 120).at(200, 150).rotated(10).filled(red); }, 1},
        {"added light", [] { newSprite(stage(), flat(red, 120)).at(200, 150).sized(120, 120).blended(Blend::Add); }, 1},
        {"small opaque picture", [] { newSprite(stage(), flat(red, 20)).at(200, 150); }, 1},
    };
    for (const auto& [name, add, drawCalls, over] : cases) {
        // Each case starts from an empty stage, as anything left from the one before would add to
        // the draw calls.
        stage().removeChildren();
        newSprite(stage(), small).at(180, 150);
        add();
        newSprite(stage(), small).at(220, 150);
        EXPECT_EQ(draw(), drawCalls) << name;
        // The colour over the first picture is checked just where the batch is parted; the cases
        // of one call keep the default in `over`, which need not be true for them.
        if (drawCalls > 1) {
            EXPECT_TRUE(shows({180, 150}, over)) << name;
        }
        EXPECT_TRUE(shows({220, 150}, green)) << name;
    }
}

TEST_F(Render, WhatAnOpaqueCoverHidesIsNotDrawn) {
    for (int index = 0; index < 3; ++index) {
        newSprite(stage(), flat(green)).at(cell(index)).blended(index % 2 ? Blend::Add : Blend::Multiply);
        newTextNode(stage(), "■", {.size = 30}).at(cell(index + 11));
    }
    // At 1200 by 700 units it reaches past the screen on every side, and being opaque and
    // unblended it leaves nothing below it to be seen.
    const Shape cover = newRect(stage(), 1200, 700).at(screen::center).filled(blue);
    newSprite(stage(), flat(red)).at(cell(1));
    // The cover, unblended, and the picture over it.
    EXPECT_EQ(draw(), 2);
    EXPECT_TRUE(shows(cell(0), blue));
    EXPECT_TRUE(shows(cell(1), red));

    // Even at 0.99 what lies below shines through, so it must be drawn again. The frame is drawn
    // anew each time, and the decision has to follow the cover's present state.
    cover.setAlpha(0.99);
    EXPECT_GT(draw(), 2);
    // Opaque again, but moved: the cover now begins at about x = 282.5 + 400 - 600 = 82.5, which
    // leaves the text at x = 30 in the open.
    cover.setPosition(screen::center + Point{400, 0});
    cover.setAlpha(1);
    EXPECT_GT(draw(), 2);
    EXPECT_TRUE(shows(cell(11), white));
}

// 20,000 quads have 80,000 corners, more than the 65,536 that a 16-bit index can tell apart. The
// red sprite comes last, so its corners are beyond that range, and indices that wrapped round
// would draw it in the wrong place.
TEST_F(Render, OneCallDrawsMoreQuadsThanShortIndicesReach) {
    const Texture dot = flat(green, 4);
    for (int index = 0; index < 20'000; ++index)
        newSprite(stage(), dot).at(10, 10);
    newSprite(stage(), flat(red)).at(300, 200);
    EXPECT_EQ(draw(), 1);
    EXPECT_TRUE(shows({10, 10}, green));
    EXPECT_TRUE(shows({300, 200}, red));
}

/// A Traditional Chinese text is drawn in the weight of the Japanese one: the same characters take as much ink.
TEST_F(Render, ChineseTextsAreAsHeavyAsJapaneseOnes) {
    newRect(stage(), 2000, 2000).filled(black);
    // The two texts stand 160 units apart, and the ink of each is counted 70 units up and down
    // from its place, so the bands of rows don't meet.
    const std::pair<const char*, Point> fonts[] = {{"mplus-2p-heavy", {282, 80}}, {"cwtexhei-zhonly", {282, 240}}};
    for (const auto& [font, place] : fonts)
        newTextNode(stage(), "任務編成強化中文\nデータのインストール", {.font = font, .size = 24})
            .at(place)
            .filled(white);
    draw();
    std::vector<double> inks;
    for (const auto& [font, place] : fonts) {
        double ink = 0;
        // White text on black makes the red channel of a pixel the share of it that is inked. The
        // sum over the band is thus the inked area in pixels, smooth edges included.
        for (int y = static_cast<int>(place.y - 70) * 2; y < static_cast<int>(place.y + 70) * 2; ++y)
            for (int x = 0; x < frame.width; ++x)
                ink += frame.at(x, y)[0] / 255.0;
        inks.push_back(ink);
    }
    // Without ink in the first text the ratio below would say nothing.
    EXPECT_GT(inks[0], 0);
    EXPECT_NEAR(inks[1] / inks[0], 1, 0.1) << inks[0] << " " << inks[1];
}

TEST_F(Render, ThePortraitScreenTurnsTheFrameAndItsCaptures) {
    // At y = 450 the box is below the 320 units of the landscape screen and comes into view on the
    // portrait one, which is 480 units high.
    const Shape low = newRect(stage(), 40, 40).at(160, 450).filled(red);
    draw();
    EXPECT_EQ(frame.width, 1130);
    screen::setSize(screen::portrait);
    draw();
    // These stop the test, since the probe that follows reads pixel (320, 900), which a frame of
    // another size might not have.
    ASSERT_EQ(frame.width, 640);
    ASSERT_EQ(frame.height, 960);
    EXPECT_TRUE(shows({160, 450}, red));

    const Sprite capture = captureScreen(stage()).at(screen::portrait.width / 2, screen::portrait.height / 2);
    EXPECT_EQ(capture.width(), 320);
    EXPECT_EQ(capture.height(), 480);
    // With the box gone, the red has to come from the capture, upright and in its old place.
    low.remove();
    draw();
    EXPECT_TRUE(shows({160, 450}, red));

    screen::setSize(screen::landscape);
    draw();
    EXPECT_EQ(frame.width, 1130);
    EXPECT_EQ(frame.height, 640);
}

// The card is 30 by 20 units and saved at two pixels to a unit, hence 60 by 40. Its place left of
// the screen must not matter, as the picture is of the node and not of the frame.
TEST_F(Render, SavesAnObjectEvenOffTheScreen) {
    const Shape card = newRect(stage(), 30, 20).at(-100, 0).filled(red);
    for (const char* name : {"card.png", "card.jpg"}) {
        ASSERT_TRUE(saveImage(card, name, Folder::Temporary));
        // The saved file takes the place of the frame, so (15, 10) probes the middle of the card.
        frame = detail::decodeImage(files::read(name, Folder::Temporary).value()).value();
        EXPECT_EQ(sizeOf(loadTexture(name, Folder::Temporary)), (Size{60, 40}));
        EXPECT_TRUE(shows({15, 10}, red));
    }
    // A name that climbs out of the folder is refused.
    EXPECT_FALSE(saveImage(card, "../card.png", Folder::Temporary));
}

// Thirty pictures of 390 by 390 pixels are some 4.5 million pixels, more than the atlas takes at
// once. The first frame needs a second call where the atlas starts afresh, and the frame after it
// is back to one.
TEST_F(Render, AFullAtlasStartsAfreshWithinTheFrame) {
    const std::string file = png(390, 390, [](int x, int) { return x < 195 ? red : blue; });
    newTextNode(stage(), "■", {.size = 30}).at(500, 250).filled(green);
    for (int index = 0; index < 30; ++index)
        newSprite(stage(), picture(fmt::format("{}.png", index), file)).at(cell(index)).sized(40, 40);
    EXPECT_EQ(draw(), 2);
    // The first picture was drawn before the atlas started afresh and must keep its own pixels;
    // the last one, probed after the second frame, came in later. The text's glyph, the first
    // thing of all, must have survived as well.
    EXPECT_TRUE(shows(cell(0) + Point{10, 0}, blue));
    EXPECT_EQ(draw(), 1);
    EXPECT_TRUE(shows(cell(29) - Point{10, 0}, red));
    EXPECT_TRUE(shows({500, 250}, green));
}

TEST_F(Render, APictureDecodedAheadDrawsAsItWouldHaveAndOnlyOnce) {
    const Texture halves = picture("halves.png", png(40, 40, [](int x, int) { return x < 20 ? red : blue; }));
    // The first 60 bytes of a PNG hold its whole header, so the size can be read although the
    // pixels can't be decoded.
    const Texture damaged = picture("damaged.png", png(40, 40, [](int, int) { return green; }).substr(0, 60));
    decodeSoon(halves);
    decodeSoon(damaged);
    EXPECT_TRUE(halves->decodingSoon());
    // An opaque backdrop over the whole screen, whose covering is known only once it is decoded.
    const Texture ground = flat(green, 64);
    // Four units more than the screen each way, so that the backdrop overlaps each edge by two.
    newSprite(stage(), ground).at(screen::middle()).sized(screen::size().width + 4, screen::size().height + 4);
    newSprite(stage(), halves).at(100, 100);
    newSprite(stage(), damaged).at(200, 100);
    draw();
    EXPECT_TRUE(shows({92, 100}, red));
    EXPECT_TRUE(shows({108, 100}, blue));
    EXPECT_TRUE(shows({300, 200}, green));
    // Drawing has taken the decoded picture over, so nothing is waiting any more.
    EXPECT_FALSE(halves->decodingSoon());
    decodeSoon(halves); // decoded already: not again
    EXPECT_FALSE(halves->decodingSoon());
}

TEST_F(Render, WhatAnEndedSceneDecodedAheadAndNeverShowedIsLetGoOf) {
    const auto square = [](Color color) { return png(40, 40, [color](int, int) { return color; }); };
    // A clip's next frame that the clip never showed, and a backdrop that a sprite of the ended scene still holds.
    decodeSoon(picture("next.png", square(red)));
    Texture held = picture("held.png", square(blue));
    decodeSoon(held);
    runtime.collectGarbage();
    // The next scene's backdrop, asked for after the scene ended and before the heap is trimmed.
    decodeSoon(picture("coming.png", square(green)));
    // Some frames pass, in which what was decoded for the ended scene is let go. The handle in
    // `held` keeps its picture, and "coming.png" was asked for after the collection; "next.png"
    // has neither to keep it.
    step(3);
    EXPECT_FALSE(loadTexture("next.png", Folder::Documents)->decodingSoon());
    EXPECT_TRUE(held->decodingSoon());
    EXPECT_TRUE(loadTexture("coming.png", Folder::Documents)->decodingSoon());
    decodeSoon(loadTexture("next.png", Folder::Documents)); // shown after all: decoded again
    newSprite(stage(), loadTexture("next.png", Folder::Documents)).at(100, 100);
    draw();
    EXPECT_TRUE(shows({100, 100}, red));
}

TEST_F(Render, PicturesReadAheadLoadAsTheyWouldHaveAndNeverStale) {
    const auto write = [](const std::string& name, Color color, int side) {
        EXPECT_TRUE(files::write(name, Folder::Documents, png(side, side, [color](int, int) { return color; })));
    };
    write("red.png", red, 40);
    write("later.png", red, 40);
    write("dropped.png", red, 40);
    // The handle is held to the end of the test, while `dropped` is given up halfway. A missing
    // file among the names must not disturb the others.
    ReadAhead reading = readSoon({"red.png", "missing.png", "later.png"}, Folder::Documents);
    ReadAhead dropped = readSoon({"dropped.png"}, Folder::Documents);
    EXPECT_EQ(readSoon({"red.png"}, Folder::Documents), nullptr); // being read already
    newSprite(stage(), loadTexture("red.png", Folder::Documents)).at(100, 100);
    EXPECT_EQ(loadTexture("missing.png", Folder::Documents), nullptr);
    draw();
    EXPECT_TRUE(shows({100, 100}, red));

    // What was read before a file changed is not what a load after the change gives.
    write("later.png", blue, 20);
    dropUnusedTextures();
    EXPECT_EQ(sizeOf(loadTexture("later.png", Folder::Documents)), (Size{20, 20}));
    // Here the reading is given up before the file changes, and still the load must find the new
    // content.
    dropped.reset();
    write("dropped.png", blue, 20);
    EXPECT_EQ(sizeOf(loadTexture("dropped.png", Folder::Documents)), (Size{20, 20}));
}

TEST_F(Render, PicturesDecodedTogetherEachComeOutAsAloneAndInTheirPlace) {
    // More pictures than processors, so that every thread decodes several, with damaged ones among them.
    const int count = static_cast<int>(std::max(1U, std::thread::hardware_concurrency())) * 3 + 2;
    std::vector<std::string> files;
    for (int index = 0; index < count; ++index)
        files.push_back(index % 7 == 3 ? std::string("GIF89a")
                                       : png(8 + index, 5, [=](int x, int y) { return rgb(index * 5 % 256, x, y); }));
    // The views point into `files`, which must stay as it is until the decoding is done.
    const std::vector<std::string_view> views(files.begin(), files.end());
    const std::vector<std::optional<detail::Bitmap>> together = detail::decodeImages(views);
    ASSERT_EQ(together.size(), files.size());
    for (std::size_t index = 0; index < files.size(); ++index) {
        const std::optional<detail::Bitmap> alone = detail::decodeImage(files[index]);
        ASSERT_EQ(together[index].has_value(), alone.has_value()) << index;
        if (!alone) continue;
        EXPECT_EQ(together[index]->width, alone->width) << index;
        EXPECT_EQ(together[index]->bytes, alone->bytes) << index;
    }
    EXPECT_TRUE(detail::decodeImages({}).empty());
}

TEST_F(Render, TheDecoderTellsWhetherEveryPixelIsOpaque) {
    // The one pixel that is not opaque stands first, last, or nowhere.
    const struct {
        // The place of the one translucent pixel in a picture of 6 by 4; -1 matches no pixel and
        // leaves the picture opaque.
        int x, y;
        bool opaque;
    } cases[] = {{0, 0, false}, {5, 3, false}, {-1, -1, true}};
    for (const auto& [x, y, opaque] : cases) {
        std::optional<detail::Bitmap> bitmap = detail::decodeImage(
            png(6, 4, [=](int column, int row) { return column == x && row == y ? red.withAlpha(0.5) : red; }));
        ASSERT_TRUE(bitmap);
        EXPECT_EQ(bitmap->isOpaque(), opaque) << x;
        // Without the decoder's note the answer has to come from the pixels, and it must be the
        // same.
        bitmap->opaque.reset();
        EXPECT_EQ(bitmap->isOpaque(), opaque) << "looked at " << x;
    }
}

TEST_F(Render, TheDecoderTellsWhereAPictureHasInkWithAPixelAround) {
    const struct {
        std::vector<std::pair<int, int>> inked;
        // The inked part with one pixel around it, as shares of the picture's size, cut off at its
        // edges. For the pixel (2, 1), columns 1 to 3 of 6 give 1/6 to 4/6, and rows 0 to 2 of 4
        // give 0 to 3/4. A picture without ink gives an empty box.
        Bounds share;
    } cases[] = {{{{2, 1}}, {1 / 6.0, 0, 4 / 6.0, 3 / 4.0}},
                 {{{0, 0}, {5, 3}}, {0, 0, 1, 1}},
                 {{{5, 2}, {4, 3}}, {3 / 6.0, 1 / 4.0, 1, 1}},
                 {{}, {0, 0, 0, 0}}};
    for (const auto& [inked, share] : cases) {
        const std::optional<detail::Bitmap> bitmap = detail::decodeImage(png(6, 4, [&](int x, int y) {
            return std::ranges::count(inked, std::pair{x, y}) ? red.withAlpha(0.5) : Color{0, 0, 0, 0};
        }));
        ASSERT_TRUE(bitmap);
        EXPECT_EQ(bitmap->inked, share) << inked.size();
    }

    // Drawn within its ink, enlarged, a picture shows as it would whole.
    newSprite(stage(), picture("corner.png", png(40, 40,
                                                 [](int x, int y) {
                                                     return x >= 36 && y >= 36 ? red : Color{0, 0, 0, 0};
                                                 })))
        .at(200, 150)
        .sized(160, 160);
    // Enlarged four times, the picture spans 120 to 280 across and 70 to 230 down, and its ink
    // starts at (264, 214). The black probe lies 6 units, or 1.5 pixels of the picture, outside
    // that corner.
    draw();
    EXPECT_TRUE(shows({275, 225}, red));
    EXPECT_TRUE(shows({258, 208}, black));
}

TEST_F(Render, DamagedPicturesAndWildNumbersAreHarmless) {
    const std::string sound = png(40, 40, [](int x, int y) { return rgb(x * y % 256, x, y); });
    std::string huge = sound;
    // The bytes from 16 on are the width in a PNG's header, highest byte first. This makes it
    // 0x7f000028, over two thousand million pixels, which must be refused before room is made for
    // them.
    huge[16] = '\x7f';
    for (const std::string& file : {std::string(), std::string("GIF89a"), sound.substr(0, 20), huge})
        EXPECT_EQ(picture("bad.png", file), nullptr);
    newSprite(stage(), picture("cut.png", sound.substr(0, 60))).at(50, 50);

    // Not a number, infinity, and a negative number far past the range of an int: each goes into
    // sizes, places, scales, angles, colours and effects.
    for (const double wild : {std::nan(""), HUGE_VAL, -1e300}) {
        newTextNode(stage(), "あ", {.size = wild, .outline = TextOutline{.offset = wild}}).at(wild, wild);
        newTextNode(stage(), "あ", {.outline = TextOutline{.offset = wild}}).withScale(wild, 1).rotated(wild);
        newCircle(stage(), wild).stroked(wild, {wild, wild, wild});
        newLine(stage(), {{0, 0}, {wild, 1}});
        newSprite(stage(), flat(red)).filled({wild, 0, 0}).withEffect(effect::gaussianBlur(wild, wild));
        // The second triangle names vertex 7 of a mesh that has three.
        newMesh(stage()).setParts({{.vertices = {{{wild, 0}}, {{9, 0}}, {{0, 9}}}, .triangles = {0, 1, 2, 0, 1, 7}}});
    }
    draw();
    // The cut picture leaves its place black, and so do the shapes with wild numbers.
    EXPECT_TRUE(shows({50, 50}, black));
}

} // namespace
} // namespace torva
