/*
 * Builds the settings of a particle emitter from a recipe and writes them as JSON or XML. The
 * recipe's kind picks a row of defaults, and its options override some of them. Both writers start
 * from the same nested Record: the JSON one flattens its maps into longer key names, the XML one
 * turns them into attributes. A setting added to that Record therefore reaches both formats.
 */
#include "tools/art/particles.hpp"

#include "base/record.hpp"
#include "tools/art/paint/theme.hpp"

#include <cctype>
#include <fmt/format.h>

namespace torva::art {
namespace {

constexpr double endless = -1;
// This and the next are OpenGL blend factors. Together they add each particle's light to what lies
// behind it, so overlapping particles grow brighter.
constexpr int sourceAlpha = 770;
constexpr int one = 1;

// The defaults of one kind. Rows are filled by position, so the fields must keep the order of the
// table's columns. The size is a divisor later on and must not be 0.
struct Motion {
    std::string_view kind;
    double count, duration, life, spreadX, spreadY, angle, angleVariance, speed, gravity, size, finalSize;
    /// Above 0, the particles circle inwards from this far away.
    double radius = 0;
};

// clang-format off
constexpr Motion motions[] = {
    // kind    count duration life  spread    angle     speed gravity size
    {"drift",   36, endless, 6,    300, 170, -90, 60,   8,    0,     9,  3},
    {"burst",   50, 0.15,    0.8,  4,   4,   0,   180,  170,  60,    20, 2},
    {"tap",     10, 0.08,    0.45, 2,   2,   0,   180,  55,   0,     13, 1},
    {"rise",    40, endless, 1.8,  70,  20,  -90, 12,   55,   -20,   14, 2},
    {"fall",    60, endless, 5,    320, 180, 100, 15,   32,   4,     8,  5},
    {"sparkle", 30, endless, 1,    120, 70,  0,   180,  6,    0,     22, 0},
    {"streak",  60, endless, 0.7,  200, 36,  180, 2,    420,  0,     14, 4},
    {"gather",  50, endless, 0.9,  0,   0,   0,   180,  0,    0,     4,  16, 130},
};
// clang-format on

Record point(double x, double y) {
    return Record::map({{"x", x}, {"y", y}});
}

Record channels(Color color) {
    return Record::map({{"red", color.r}, {"green", color.g}, {"blue", color.b}, {"alpha", color.a}});
}

/// By the XML format's element names; a map stands for an element's attributes.
Record parameters(const Recipe& recipe) {
    // A missing or unknown kind keeps this first row, drift.
    Motion motion = motions[0];
    for (const Motion& known : motions)
        if (known.kind == recipe.text("kind")) motion = known;
    // A colour that is missing or cannot be read becomes the accent.
    const Color color = findColor(recipe.text("color")).value_or(theme::accent);
    // The finishing size keeps its ratio to this one: burst shrinks from 20 to 2, so size=40
    // finishes at 2 * 40 / 20 = 4.
    const double size = recipe.number("size", motion.size);
    const double speed = recipe.number("speed", motion.speed);
    // A recipe with a size sets the spread itself: 200x80 gives 50 and 20 in place of the row's
    // numbers.
    const Record spread =
        recipe.width > 0 ? point(recipe.width / 4.0, recipe.height / 4.0) : point(motion.spreadX, motion.spreadY);
    Record all = Record::map({{"emitterType", motion.radius > 0 ? 1 : 0},
                              {"maxParticles", recipe.number("count", motion.count)},
                              {"duration", recipe.number("seconds", motion.duration)},
                              {"particleLifeSpan", motion.life},
                              {"particleLifespanVariance", motion.life * 0.3},
                              {"sourcePositionVariance", spread},
                              {"angle", motion.angle},
                              {"angleVariance", motion.angleVariance},
                              {"speed", speed},
                              {"speedVariance", speed * 0.5},
                              {"gravity", point(0, motion.gravity)},
                              {"startParticleSize", size},
                              {"startParticleSizeVariance", size * 0.4},
                              {"finishParticleSize", motion.finalSize * size / motion.size},
                              {"startColor", channels(lighter(color, 0.4))},
                              {"startColorVariance", channels({0.05, 0.05, 0.05, 0})},
                              {"finishColor", channels(color.withAlpha(0))},
                              {"finishColorVariance", channels(transparent)},
                              {"maxRadius", motion.radius},
                              {"rotatePerSecond", motion.radius > 0 ? 60 : 0},
                              {"blendFuncSource", sourceAlpha},
                              {"blendFuncDestination", one}});
    // No kind or option changes these, but they are still written out, as 0, in both formats.
    for (const char* unused :
         {"finishParticleSizeVariance", "radialAcceleration", "tangentialAcceleration", "minRadius",
          "maxRadiusVariance", "rotatePerSecondVariance", "rotationStart", "rotationEnd"})
        all.set(unused, 0);
    return all;
}

} // namespace

std::string particleJson(const Recipe& recipe) {
    Record flat = Record::map();
    for (const auto& [name, value] : parameters(recipe).entries()) {
        // The formats spell this one key differently: the XML has a capital S in the middle, the
        // JSON a small one.
        if (!value.isMap()) flat.set(name == "particleLifeSpan" ? "particleLifespan" : name, value);
        for (auto [attribute, number] : value.entries()) {
            // Longer attributes are joined with a capital, so startColor and red make
            // startColorRed. One-letter ones stay small, as in sourcePositionVariancex.
            if (attribute.size() > 1) attribute[0] = static_cast<char>(std::toupper(attribute[0]));
            flat.set(name + attribute, number);
        }
    }
    return flat.prettyJson();
}

// A plain number is wrapped in a map with the single attribute "value", so one loop writes both
// shapes. Numbers are rounded to two decimals: a speed of 8 is written as 8.00.
std::string particleXml(const Recipe& recipe) {
    std::string xml = "<?xml version=\"1.0\"?>\n<particleEmitterConfig>\n  <texture name=\"texture.png\"/>\n";
    for (const auto& [name, value] : parameters(recipe).entries()) {
        xml += "  <" + name;
        for (const auto& [attribute, number] : (value.isMap() ? value : Record::map({{"value", value}})).entries())
            xml += fmt::format(" {}=\"{:.2f}\"", attribute, number.number());
        xml += "/>\n";
    }
    return xml + "</particleEmitterConfig>\n";
}

} // namespace torva::art
