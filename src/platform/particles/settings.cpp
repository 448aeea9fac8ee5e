/*
 * Reads a record of particle parameters once, in the constructor, into the typed fields that the
 * emitter uses. Numbers are clamped on the way, so that one wild value cannot ask for endless
 * particles or huge distances.
 */
#include "platform/particles/settings.hpp"

#include <algorithm>

namespace torva::particles {
namespace {

constexpr int particleLimit = 5000;
constexpr double valueLimit = 1e5;

/// The files name their blending by the numbers of OpenGL's factors.
enum BlendFactor { One = 1, OneMinusSourceColor = 769, DestinationColor = 774 };

// The destination is tested first and wins: with `One` there, the result is `Add` whatever the
// source says.
Blend blendOf(const Record& parameters) {
    if (parameters["blendFuncDestination"].is(One)) return Blend::Add;
    if (parameters["blendFuncDestination"].is(OneMinusSourceColor)) return Blend::Screen;
    return parameters["blendFuncSource"].is(DestinationColor) ? Blend::Multiply : Blend::Normal;
}

} // namespace

Settings::Settings(const Record& parameters) {
    const auto number = [&](std::string_view key) {
        return std::clamp(parameters[key].number(), -valueLimit, valueLimit);
    };
    // `speed` is read with `speedVariance`, but colours carry the word in the middle, as in
    // `startColorVarianceRed`.
    const auto spread = [&](const std::string& key) { return Spread{number(key), number(key + "Variance")}; };
    const auto color = [&](const std::string& key) {
        const auto part = [&](const char* name) { return Spread{number(key + name), number(key + "Variance" + name)}; };
        return std::array{part("Red"), part("Green"), part("Blue"), part("Alpha")};
    };

    maxParticles = std::clamp(parameters["maxParticles"].integer(), 0, particleLimit);
    duration = number("duration");
    orbiting = parameters["emitterType"].is(1);
    // Any set value other than 0 counts as yes; a missing one as no.
    leftBehind = parameters["absolutePosition"].isSet() && !parameters["absolutePosition"].is(0);
    ySign = parameters["yCoordFlipped"].is(-1) ? -1 : 1;
    blend = blendOf(parameters);

    lifespan = spread("particleLifespan");
    angle = spread("angle");
    startSize = spread("startParticleSize");
    finishSize = spread("finishParticleSize");
    startRotation = spread("rotationStart");
    finishRotation = spread("rotationEnd");
    startColor = color("startColor");
    finishColor = color("finishColor");

    // The mean is 0, so particles scatter around the emitter's own origin.
    sourceX = {0, number("sourcePositionVariancex")};
    sourceY = {0, number("sourcePositionVariancey")};
    speed = spread("speed");
    // Spelled out because these variance keys shorten the name, which `spread` would not find.
    radialAcceleration = {number("radialAcceleration"), number("radialAccelVariance")};
    tangentialAcceleration = {number("tangentialAcceleration"), number("tangentialAccelVariance")};
    gravity = {number("gravityx"), number("gravityy")};

    // An orbit runs from the maximum radius to the minimum, so `maxRadius` is the start.
    startRadius = spread("maxRadius");
    finishRadius = spread("minRadius");
    turnPerSecond = spread("rotatePerSecond");
}

} // namespace torva::particles
