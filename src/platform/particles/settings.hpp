#pragma once

#include "base/random.hpp"
#include "base/record.hpp"
#include "platform/node.hpp"

#include <array>

namespace torva::particles {

/// A value that each particle draws anew, evenly within the variance on either side.
struct Spread {
    double mean = 0;
    double variance = 0;

    [[nodiscard]] double draw(Random& random) const { return mean + variance * (2 * random.fraction() - 1); }
};

/// An emitter's parameters, typed and held within sane ranges. Times are in seconds and angles in degrees.
struct Settings {
    explicit Settings(const Record& parameters);

    int maxParticles = 0;
    double duration = 0; ///< Below 0 for no end.
    bool orbiting = false;
    bool leftBehind = false; ///< Particles stay where they were born when the emitter moves.
    double ySign = 1;
    Blend blend = Blend::Normal;

    Spread lifespan, angle;
    Spread startSize, finishSize, startRotation, finishRotation;
    std::array<Spread, 4> startColor, finishColor;

    // Of particles that fly.
    Spread sourceX, sourceY, speed, radialAcceleration, tangentialAcceleration;
    Point gravity;

    // Of particles that orbit.
    Spread startRadius, finishRadius, turnPerSecond;
};

} // namespace torva::particles
