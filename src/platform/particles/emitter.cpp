/*
 * Runs particle effects. `newEmitter` attaches an `Emission` to a new group, which then owns it;
 * the `Emitter` handle finds it again through `attached`, so its calls do nothing on a removed
 * emitter. On each frame `step` moves the particles, erases the expired, emits new ones and
 * rebuilds the mesh. The frame callback cancels itself once emission has ended and no particle is
 * left, and `start` sets it going again.
 */
#include "platform/clock.hpp"
#include "platform/display.hpp"
#include "platform/particles.hpp"
#include "platform/particles/settings.hpp"
#include "platform/runtime.hpp"

#include <algorithm>

namespace torva {
namespace {

using particles::Settings;
using particles::Spread;

/// After a stall the particles slow down rather than jump.
constexpr double longestStep = 0.1;

Point direction(double angle) {
    return {std::cos(radians(angle)), std::sin(radians(angle))};
}

struct Change {
    double start = 0;
    double finish = 0;

    [[nodiscard]] double at(double share) const { return start + (finish - start) * share; }
};

// `position` and `velocity` are relative to the source, before `ySign` is applied. When orbiting,
// `position` is worked out anew from `angle` and `radius`, and `velocity` goes unused.
struct Particle {
    double age = 0;
    double lifespan = 0;
    Point birthplace; ///< Of the emitter, in its parent's coordinates.
    Point position;
    Point velocity;
    double radialAcceleration = 0;
    double tangentialAcceleration = 0;
    double angle = 0;
    double turnPerSecond = 0;
    Change radius, size, rotation;
    std::array<Change, 4> color;

    // Needs a lifespan above 0, which `emit` ensures before the first `move`. It may pass 1 within
    // `move`, but such a particle is erased before it is drawn.
    [[nodiscard]] double share() const { return age / lifespan; }
};

class Emission {
public:
    Emission(Group root, const Record& parameters, Texture texture)
        : root_(root), mesh_(newMesh(root)), settings_(parameters), texture_(std::move(texture)) {
        start();
    }

    // Restarts the duration but keeps the living particles. While the callback still runs, a
    // second one would move everything twice a frame.
    void start() {
        emitting = true;
        emittedFor_ = 0;
        if (frames_.active()) return;
        // Otherwise the first step after a pause would count the idle time.
        lastFrame_ = elapsedMs();
        frames_ = onFrame(root_, [this] { step(); });
    }

    [[nodiscard]] int count() const { return static_cast<int>(particles_.size()); }

    bool emitting = false;

private:
    void step() {
        // A gap of 250 ms counts as 0.1 s, and the rest is not made up later.
        const double seconds = std::min((elapsedMs() - std::exchange(lastFrame_, elapsedMs())) / 1000, longestStep);
        for (Particle& particle : particles_)
            move(particle, seconds);
        // Comes before `emit`, so that the freed places can be filled in the same frame.
        std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.lifespan; });
        if (emitting) emit(seconds);
        draw();
        // Must follow `draw`, which has just emptied the mesh; cancelling earlier would leave the
        // last particles on the screen.
        if (!emitting && particles_.empty()) frames_.cancel();
    }

    /// Emits at the rate that keeps `maxParticles` alive.
    void emit(double seconds) {
        // A negative duration never ends. The last step emits only for the time left: with a
        // duration of 1, 0.95 gone and a step of 0.1, `span` is 0.05.
        const bool ends = settings_.duration >= 0 && emittedFor_ + seconds >= settings_.duration;
        const double span = ends ? settings_.duration - emittedFor_ : seconds;
        const Spread& life = settings_.lifespan;
        // Falls back on the variance when the mean is not above 0; the floor of 0.01 s prevents a
        // division by zero.
        const double typicalLife = std::max(life.mean > 0 ? life.mean : std::abs(life.variance), 0.01);
        emittedFor_ += seconds;
        emitting = !ends;
        // `owed_` carries fractions from frame to frame. 100 particles living 2 s make 50 a
        // second, so steps of 0.016 s add 0.8 each: the first emits none, the second reaches 1.6,
        // emits one and keeps 0.6.
        for (owed_ += span * settings_.maxParticles / typicalLife; owed_ >= 1; --owed_) {
            if (count() >= settings_.maxParticles) {
                // Drops the debt, which would otherwise grow while the emitter is full and burst
                // out later.
                owed_ = 0;
                return;
            }
            Particle particle = newParticle();
            // `continue` still lowers `owed_`, so a draw without life uses up its turn and the
            // loop is sure to end.
            if (particle.lifespan <= 0) continue;
            // A step of no time puts an orbiting particle on its circle before it is first drawn;
            // others stay where they are.
            move(particle, 0);
            particles_.push_back(particle);
        }
    }

    Particle newParticle() {
        const auto draw = [this](const Spread& spread) { return spread.draw(random_); };
        const auto drawWithin = [&](const Spread& spread, double most) { return std::clamp(draw(spread), 0.0, most); };
        constexpr double largestSize = 4096;
        // Drawn once, as it serves both as the heading and as the starting angle of an orbit.
        const double angle = draw(settings_.angle);
        Particle particle{
            .lifespan = draw(settings_.lifespan),
            .birthplace = root_.position(),
            .position = {draw(settings_.sourceX), draw(settings_.sourceY)},
            .velocity = direction(angle) * draw(settings_.speed),
            .radialAcceleration = draw(settings_.radialAcceleration),
            .tangentialAcceleration = draw(settings_.tangentialAcceleration),
            .angle = angle,
            .turnPerSecond = draw(settings_.turnPerSecond),
            .radius = {draw(settings_.startRadius), draw(settings_.finishRadius)},
            .size = {drawWithin(settings_.startSize, largestSize), drawWithin(settings_.finishSize, largestSize)},
            .rotation = {draw(settings_.startRotation), draw(settings_.finishRotation)}};
        for (std::size_t part = 0; part < particle.color.size(); ++part)
            particle.color[part] = {drawWithin(settings_.startColor[part], 1),
                                    drawWithin(settings_.finishColor[part], 1)};
        return particle;
    }

    void move(Particle& particle, double seconds) const {
        particle.age += seconds;
        if (settings_.orbiting) {
            particle.angle += particle.turnPerSecond * seconds;
            // The minus sign puts the particle opposite its angle: angle 0 and radius 50 give
            // (-50, 0).
            particle.position = direction(particle.angle) * -particle.radius.at(particle.share());
            return;
        }
        const double reach = distance(particle.position, {});
        // At the source itself there is no outward direction, so both the radial and the
        // tangential pull are zero there.
        const Point outwards = reach > 1e-9 ? particle.position * (1 / reach) : Point{};
        const Point acceleration = settings_.gravity + outwards * particle.radialAcceleration +
                                   Point{-outwards.y, outwards.x} * particle.tangentialAcceleration;
        particle.velocity = particle.velocity + acceleration * seconds;
        particle.position = particle.position + particle.velocity * seconds;
    }

    void draw() const {
        if (!texture_) return;
        std::optional<Transform> fromParent;
        // The mesh moves with the emitter, so each birthplace is taken back into the emitter's
        // present coordinates. Born at (100, 0), with the unturned, unscaled emitter now at (130,
        // 0), a particle starts from (-30, 0). If a scale of 0 leaves no inverse, particles are
        // drawn around the emitter instead.
        if (settings_.leftBehind)
            fromParent = Transform::of(root_.position(), root_.rotation(), root_.xScale(), root_.yScale()).inverse();
        std::vector<MeshPart> parts(1, MeshPart{texture_, settings_.blend});
        parts[0].vertices.reserve(particles_.size() * 4);
        parts[0].triangles.reserve(particles_.size() * 6);
        for (const Particle& particle : particles_)
            addQuad(parts[0], particle, fromParent ? fromParent->apply(particle.birthplace) : Point{});
        mesh_.setParts(std::move(parts));
    }

    void addQuad(MeshPart& part, const Particle& particle, Point origin) const {
        const double share = particle.share();
        const Point center = origin + Point{particle.position.x, particle.position.y * settings_.ySign};
        // `across` and `down` are the full sides of the square, so corners lie half of each from
        // the centre: size 10, unturned, puts the first at (-5, -5).
        const Point across = direction(particle.rotation.at(share)) * particle.size.at(share);
        const Point down{-across.y, across.x};
        const auto& [red, green, blue, alpha] = particle.color;
        const Color color{red.at(share), green.at(share), blue.at(share), alpha.at(share)};
        // Taken before the corners are added, as the triangles count from it.
        const auto first = static_cast<std::uint32_t>(part.vertices.size());
        for (const Point uv : {Point{0, 0}, Point{1, 0}, Point{1, 1}, Point{0, 1}})
            part.vertices.push_back({center + across * (uv.x - 0.5) + down * (uv.y - 0.5), uv, color});
        part.triangles.insert(part.triangles.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
    }

    Group root_;
    Mesh mesh_;
    Settings settings_;
    Texture texture_;
    /// Its own, so that how long an effect is on screen does not change the game's luck.
    Random random_{chance().bits()};
    std::vector<Particle> particles_;
    Timer frames_;
    double lastFrame_ = 0;
    double emittedFor_ = 0;
    double owed_ = 0;
};

} // namespace

void Emitter::start() const {
    if (auto* emission = attached<Emission>()) emission->start();
}

void Emitter::stop() const {
    if (auto* emission = attached<Emission>()) emission->emitting = false;
}

bool Emitter::emitting() const {
    const auto* emission = attached<Emission>();
    return emission && emission->emitting;
}

int Emitter::particleCount() const {
    const auto* emission = attached<Emission>();
    return emission ? emission->count() : 0;
}

Emitter newEmitter(Group parent, const Record& parameters, Folder textureFolder) {
    const Group root = newGroup(parent);
    const std::string picture = parameters["textureFileName"].text();
    Texture texture = loadTexture(picture, textureFolder);
    // A picture that was never named is not reported. The emission is made either way; without a
    // texture its particles live and count but are not drawn.
    if (!texture && !picture.empty()) files::reportMissing(picture);
    root.attach<Emission>(root, parameters, std::move(texture));
    return Emitter(root.id());
}

} // namespace torva
