#pragma once

#include "platform/node.hpp"

/// Rigid bodies for display objects. A body lives as long as its object and works in the coordinates of the object's
/// parent, so bodies that are to meet share one. Moving the object, by a tween for instance, moves its body.
namespace torva::physics {

/// Gravity is 9.8 metres a second squared, downwards.
inline constexpr double unitsPerMetre = 30;

struct Box {
    Size size;
    Point center;
    double density = 1;
    double friction = 0.3;
    double bounce = 0.2;
    int group = 0;       ///< Solid boxes that share a negative group pass through each other.
    bool sensor = false; ///< Reports contact and pushes nothing.
};

enum class BodyType { Static, Dynamic };

struct BodyOptions {
    BodyType type = BodyType::Dynamic;
    bool fixedRotation = false;
    std::vector<Box> boxes;
    /// Runs after the step in which a box of this body began to touch one of the other's; it may remove either.
    std::function<void(Node other)> onContact;
};

/// The world steps once a frame for as long as it holds a body.
void addBody(Node node, BodyOptions options);

/// In units a second.
[[nodiscard]] Point velocity(Node node);
void setVelocity(Node node, Point velocity);
/// At the centre of mass, in kilogram metres a second; upwards is negative.
void applyImpulse(Node node, Point impulse);

} // namespace torva::physics
