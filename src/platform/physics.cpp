/*
 * Ties display objects to bodies of one Box2D world per run and steps it at a fixed length while
 * it holds any. A node that the game has moved carries its body along before a step; afterwards
 * moving bodies carry their nodes. Contacts are queued during the step and reported once the nodes
 * are in place, so a listener may add or remove objects.
 */
#include "platform/physics.hpp"

#include "platform/clock.hpp"
#include "platform/display.hpp"
#include "platform/runtime.hpp"

#include <box2d/box2d.h>

#include <algorithm>

namespace torva::physics {
namespace {

constexpr float gravity = 9.8F;
constexpr int velocityIterations = 8;
constexpr int positionIterations = 3;
constexpr int maxStepsPerFrame = 4;

b2Vec2 toMetres(Point point) {
    return {static_cast<float>(point.x / unitsPerMetre), static_cast<float>(point.y / unitsPerMetre)};
}

Point toUnits(b2Vec2 vector) {
    return Point{vector.x, vector.y} * unitsPerMetre;
}

// SetAsBox takes half the sides, in metres. A side below 1 unit counts as 1, since Box2D needs a
// polygon with area: 60 by 0 units gives halves of 1 and about 0.017.
void addBox(b2Body& body, const Box& box) {
    const b2Vec2 half = toMetres({std::max(box.size.width, 1.0) / 2, std::max(box.size.height, 1.0) / 2});
    b2PolygonShape shape;
    shape.SetAsBox(half.x, half.y, toMetres(box.center), 0);
    b2FixtureDef fixture;
    fixture.shape = &shape;
    fixture.density = static_cast<float>(box.density);
    fixture.friction = static_cast<float>(box.friction);
    fixture.restitution = static_cast<float>(box.bounce);
    fixture.filter.groupIndex = static_cast<int16>(box.group);
    fixture.isSensor = box.sensor;
    body.CreateFixture(&fixture);
}

struct Body {
    Node node;
    b2Body* rigid = nullptr;
    std::function<void(Node)> onContact;
    /// Where the world last left the object; any other place means that the game has moved it.
    Point position;
    double rotation = 0;

    void followNode() {
        position = node.position();
        rotation = node.rotation();
        rigid->SetTransform(toMetres(position), static_cast<float>(radians(rotation)));
    }

    void moveNode() {
        if (rigid->GetType() == b2_staticBody) return;
        node.setPosition(toUnits(rigid->GetPosition()));
        if (!rigid->IsFixedRotation()) node.setRotation(degrees(rigid->GetAngle()));
        // Read back from the node, so that the exact comparison before the next step finds a
        // difference only if something else has moved it.
        position = node.position();
        rotation = node.rotation();
    }
};

class World final : b2ContactListener {
public:
    World() {
        world_.SetContactListener(this);
        // SetTransform does not wake a body, so a sleeping one that the game moves could be left
        // hanging in the air.
        world_.SetAllowSleeping(false);
    }

    void add(Node node, BodyOptions options) {
        b2BodyDef definition;
        definition.type = options.type == BodyType::Static ? b2_staticBody : b2_dynamicBody;
        definition.fixedRotation = options.fixedRotation;
        Body& body = bodies_.emplace_back(Body{node, world_.CreateBody(&definition), std::move(options.onContact)});
        body.followNode();
        for (const Box& box : options.boxes)
            addBox(*body.rigid, box);
        if (stepping_.active()) return;
        steppedUntil_ = elapsedMs();
        stepping_ = onFrame(Owner::application(), [this] { catchUp(); });
    }

    [[nodiscard]] b2Body* rigidOf(Node node) {
        const auto found = std::find_if(bodies_.begin(), bodies_.end(), [&](auto& body) { return body.node == node; });
        // A dead node's entry stays until the next step, so being listed is not enough.
        return found != bodies_.end() && node.alive() ? found->rigid : nullptr;
    }

private:
    /// Steps are of one length whatever the display's rate, so that a jump is as high on every machine.
    void catchUp() {
        // After a stall, the time beyond four steps is dropped.
        steppedUntil_ = std::max(steppedUntil_, elapsedMs() - maxStepsPerFrame * screen::frameMs);
        // Rounds to the nearest step: 1.4 frames behind gives one step and leaves 0.4 for later;
        // 0.6 behind gives one that runs 0.4 ahead. Otherwise a frame that came slightly early
        // would go without a step and the next might take two.
        for (; elapsedMs() - steppedUntil_ > screen::frameMs / 2; steppedUntil_ += screen::frameMs)
            step();
        if (bodies_.empty()) stepping_.cancel();
    }

    void step() {
        // The contact queue is empty here, so it holds no pointer to a body that is destroyed.
        std::erase_if(bodies_, [this](const Body& body) {
            if (!body.node.alive()) world_.DestroyBody(body.rigid);
            return !body.node.alive();
        });
        for (Body& body : bodies_)
            if (body.node.position() != body.position || body.node.rotation() != body.rotation) body.followNode();
        world_.Step(1.0F / screen::framesPerSecond, velocityIterations, positionIterations);
        for (Body& body : bodies_)
            body.moveNode();
        for (const auto& [first, second] : std::exchange(contacts_, {})) {
            report(first, second);
            report(second, first);
        }
    }

    // Runs inside Step, while the world is locked and can neither create nor destroy bodies, hence
    // the queue.
    void BeginContact(b2Contact* contact) override {
        contacts_.emplace_back(contact->GetFixtureA()->GetBody(), contact->GetFixtureB()->GetBody());
    }

    /// Takes copies, since the listener may add bodies.
    void report(const b2Body* listening, const b2Body* touched) {
        const Body listener = bodyOf(listening);
        const Node other = bodyOf(touched).node;
        if (listener.onContact && listener.node.alive() && other.alive()) listener.onContact(other);
    }

    // `rigid` must still be listed. Entries go at the start of a step, so bodies whose contacts
    // are being reported are found even if their nodes have died.
    [[nodiscard]] const Body& bodyOf(const b2Body* rigid) const {
        return *std::find_if(bodies_.begin(), bodies_.end(), [&](const Body& body) { return body.rigid == rigid; });
    }

    b2World world_{{0, gravity}};
    std::vector<Body> bodies_;
    std::vector<std::pair<const b2Body*, const b2Body*>> contacts_;
    Timer stepping_;
    double steppedUntil_ = 0;
};

} // namespace

void addBody(Node node, BodyOptions options) {
    if (node.alive() && !perRun<World>().rigidOf(node)) perRun<World>().add(node, std::move(options));
}

Point velocity(Node node) {
    const b2Body* rigid = perRun<World>().rigidOf(node);
    return rigid ? toUnits(rigid->GetLinearVelocity()) : Point{};
}

void setVelocity(Node node, Point velocity) {
    if (b2Body* rigid = perRun<World>().rigidOf(node)) rigid->SetLinearVelocity(toMetres(velocity));
}

// Not divided by `unitsPerMetre`, unlike a velocity: {0, -6} on a body of 2 kilograms adds 3
// metres a second upwards, which `velocity` gives as -90.
void applyImpulse(Node node, Point impulse) {
    if (b2Body* rigid = perRun<World>().rigidOf(node))
        rigid->ApplyLinearImpulseToCenter({static_cast<float>(impulse.x), static_cast<float>(impulse.y)}, true);
}

} // namespace torva::physics
