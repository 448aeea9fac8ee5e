/*
 * Plays animations on numbered tracks and shows the result as a mesh. `newSkeleton` loads a model
 * and attaches a `Puppet`, which owns it and the playing state, to a new group; the `Skeleton`
 * methods look that puppet up on every call and do nothing or return an empty result without one.
 * Time moves the takes, `show` rebuilds the pose from the setup pose and hands the triangles to
 * the mesh, and events gathered on the way go to the listener last.
 */
#include "platform/skeleton.hpp"

#include "platform/clock.hpp"
#include "platform/log.hpp"
#include "platform/skeleton/pose.hpp"

namespace torva {
namespace {

using skeletal::Animation;
using skeletal::Model;
using skeletal::Pose;
using Kind = SkeletonEvent::Kind;

/// One playing of an animation.
struct Take {
    const Animation* animation = nullptr;
    bool loop = false;
    double elapsed = 0;
    double previous = 0;
    // Decides how far the take is mixed in and whether it was ever advanced.
    double age = 0; ///< As `elapsed`, but seeking leaves it alone.

    [[nodiscard]] double timeAt(double seconds) const {
        const double duration = animation->duration;
        // At 2.5 seconds into an animation of 1, a loop stands at 0.5, while a single playing
        // stays at its end.
        return loop && duration > 0 ? std::fmod(seconds, duration) : std::min(seconds, duration);
    }

    /// Whether the last advance passed that time of the animation.
    [[nodiscard]] bool passed(double time) const {
        // The range tested below leaves out its start, so a key at 0 would be missed when playing
        // begins.
        if (previous == 0 && time == 0) return true;
        const double duration = animation->duration;
        if (!loop || duration <= 0) return previous < time && time <= elapsed;
        // Compares how often the time had come round before and after. With a duration of 2 and a
        // key at 0.5, going from 2.3 to 2.6 raises the count from 0 to 1. A step over several
        // rounds still counts once.
        return elapsed >= time && std::floor((elapsed - time) / duration) > std::floor((previous - time) / duration);
    }
};

/// The last take is the current one; those before it are still being mixed out.
using Track = std::vector<Take>;

class Puppet {
public:
    // The negative scale turns the skeleton's upward y around. `mesh_` is built from `options_`,
    // so `options_` must stay declared before it.
    Puppet(Group root, std::unique_ptr<const Model> model, SkeletonOptions options)
        : root_(root), model_(std::move(model)), options_(std::move(options)),
          mesh_(newMesh(root).withScale(options_.scale, -options_.scale)) {
        show();
    }

    [[nodiscard]] const Model& model() const { return *model_; }

    [[nodiscard]] const Take* current(int track) const {
        return tracks_.contains(track) ? &tracks_.at(track).back() : nullptr;
    }

    [[nodiscard]] Point bonePosition(std::size_t bone) const {
        // Uses the pose last shown, and turns y and scales by hand what the mesh does for its
        // vertices.
        const Transform placed = placeBones(*model_, pose_)[bone];
        return Point{placed.tx, -placed.ty} * options_.scale;
    }

    void setSkin(std::string_view name) {
        skin_ = name;
        show();
    }

    // Does not redraw: the new take becomes visible with the next advance, seek or change of skin.
    void setAnimation(const Animation& animation, bool loop, int number) {
        Track& track = tracks_[number];
        if (!track.empty()) {
            note(Kind::Interrupt, number, track.back());
            // What was never shown needs no mixing out.
            if (track.back().age == 0) retire(number, track.end() - 1);
        }
        track.push_back({&animation, loop});
        note(Kind::Start, number, track.back());
        report();
    }

    void advance(double seconds) {
        // Steps that are zero, negative or not finite move nothing, but the pose is still redrawn.
        if (seconds > 0 && std::isfinite(seconds))
            for (auto& [number, track] : tracks_)
                advanceTrack(number, track, seconds);
        show();
        report();
    }

    void seek(double seconds, int number) {
        if (!tracks_.contains(number) || !std::isfinite(seconds)) return;
        Track& track = tracks_[number];
        // A jump ends all mixing on this track; only the current take remains.
        track.erase(track.begin(), track.end() - 1);
        // Both times move, so `previousTime` gives the new place too, and what the jump skipped
        // raises no keyed events.
        track.back().previous = track.back().elapsed = std::max(seconds, 0.0);
        show();
    }

    void setPlaying(bool playing) {
        // Cancelling first keeps a second start from running two timers. The clock reading is
        // taken afresh below, so the time spent paused is not played.
        frames_.cancel();
        if (!playing) return;
        frames_ = onFrame(root_, [this, last = elapsedMs()]() mutable {
            advance((elapsedMs() - std::exchange(last, elapsedMs())) / 1000);
        });
    }

private:
    void advanceTrack(int number, Track& track, double seconds) {
        for (Take& take : track) {
            // `previous` and `elapsed` now enclose this step, which is what `passed` examines.
            take.previous = std::exchange(take.elapsed, take.elapsed + seconds);
            take.age += seconds;
        }
        // Once the second take is fully mixed in, it hides the first. With takes A, B and C, A
        // goes when B is complete, and B becomes the base for C.
        while (track.size() > 1 && mixShare(track[1]) >= 1)
            retire(number, track.begin());

        // Fetched after the retiring, since erasing shifts the takes. Those being mixed out raise
        // no keyed or complete events.
        const Take& take = track.back();
        for (const auto& key : take.animation->events)
            if (take.passed(key.time)) note(Kind::Keyed, number, take, key.value);
        if (take.passed(take.animation->duration)) note(Kind::Complete, number, take);
    }

    void retire(int number, Track::iterator take) {
        // Noted before the erasing, after which `take` no longer refers to this one.
        note(Kind::End, number, *take);
        note(Kind::Dispose, number, *take);
        tracks_[number].erase(take);
    }

    [[nodiscard]] double mixShare(const Take& take) const {
        // With `mixSeconds` at 0 the comparison fails and the share is 1, so nothing is divided by
        // zero.
        return take.age < options_.mixSeconds ? take.age / options_.mixSeconds : 1;
    }

    void show() {
        pose_ = setupPose(*model_);
        for (const auto& [number, track] : tracks_) {
            // Each take of a track is animated over the tracks below, not over the take before it.
            // What an older take alone has keyed can thus fade back to what lies beneath.
            const Pose beneath = pose_;
            for (const Take& take : track) {
                Pose own = animated(beneath, *model_, *take.animation, take.timeAt(take.elapsed));
                // The first take has nothing to be mixed with and counts in full, whatever its
                // age.
                pose_ = &take == &track.front() ? std::move(own) : mixed(pose_, std::move(own), mixShare(take));
            }
        }
        mesh_.setParts(meshParts(*model_, pose_, skin_));
    }

    /// Events wait until the tracks are at rest, since a listener may set another animation.
    void note(Kind kind, int track, const Take& take, std::string name = {}) {
        // Without a listener nothing is gathered, so `report` has nothing to call it with.
        if (options_.onEvent) events_.push_back({kind, track, take.animation->name, std::move(name)});
    }

    void report() {
        // The list is emptied before the first call. A listener that sets another animation fills
        // a new one, which is reported within that call, ahead of the rest of these.
        for (const SkeletonEvent& event : std::exchange(events_, {}))
            if (root_.alive()) options_.onEvent(event);
    }

    Group root_;
    std::unique_ptr<const Model> model_;
    SkeletonOptions options_;
    Mesh mesh_;
    std::string skin_;
    // In order of number, which is also the order in which they are laid over each other. A track,
    // once made, has at least one take whenever a listener is called, so `back()` can be used.
    std::map<int, Track> tracks_;
    Pose pose_;
    std::vector<SkeletonEvent> events_;
    Timer frames_;
};

std::unique_ptr<const Model> loadModel(const SkeletonOptions& options) {
    const auto read = [&](const std::string& name) {
        const auto content = files::read(name, options.folder);
        if (!content) files::reportMissing(name);
        return content.value_or("");
    };
    const auto atlas = skeletal::readAtlas(read(options.atlas), [&](std::string_view page) {
        // Pages are named relative to the atlas: with the atlas at "hero/body.atlas", the page
        // "body.png" is read from "hero/body.png".
        return loadTexture((std::filesystem::path(options.atlas).parent_path() / page).string(), options.folder);
    });
    return atlas ? readModel(Record::parse(read(options.skeleton)), *atlas) : nullptr;
}

const Take* takeOf(Skeleton skeleton, int track) {
    const auto* puppet = skeleton.attached<Puppet>();
    // Null as well for a track on which nothing was ever set.
    return puppet ? puppet->current(track) : nullptr;
}

} // namespace

bool Skeleton::setSkin(std::string_view name) const {
    auto* puppet = attached<Puppet>();
    // An unknown name leaves the present skin in place.
    if (!puppet || !puppet->model().skins.contains(std::string(name))) return false;
    puppet->setSkin(name);
    return true;
}

bool Skeleton::setAnimation(std::string_view name, bool loop, int track) const {
    // Also establishes that there is a puppet and that `at` below finds the name.
    if (!hasAnimation(name)) return false;
    auto* puppet = attached<Puppet>();
    puppet->setAnimation(puppet->model().animations.at(std::string(name)), loop, track);
    return true;
}

bool Skeleton::hasAnimation(std::string_view name) const {
    const auto* puppet = attached<Puppet>();
    return puppet && puppet->model().animations.contains(std::string(name));
}

void Skeleton::advance(double seconds) const {
    if (auto* puppet = attached<Puppet>()) puppet->advance(seconds);
}

void Skeleton::seek(double seconds, int track) const {
    if (auto* puppet = attached<Puppet>()) puppet->seek(seconds, track);
}

void Skeleton::setPlaying(bool playing) const {
    if (auto* puppet = attached<Puppet>()) puppet->setPlaying(playing);
}

std::string Skeleton::animation(int track) const {
    const Take* take = takeOf(*this, track);
    return take ? take->animation->name : std::string();
}

double Skeleton::time(int track) const {
    const Take* take = takeOf(*this, track);
    return take ? take->timeAt(take->elapsed) : 0;
}

double Skeleton::previousTime(int track) const {
    const Take* take = takeOf(*this, track);
    return take ? take->timeAt(take->previous) : 0;
}

double Skeleton::duration(int track) const {
    const Take* take = takeOf(*this, track);
    return take ? take->animation->duration : 0;
}

std::optional<Point> Skeleton::bonePosition(std::string_view name) const {
    const auto* puppet = attached<Puppet>();
    const auto bone = puppet ? indexOf(puppet->model().bones, name) : std::nullopt;
    return bone ? std::optional(puppet->bonePosition(*bone)) : std::nullopt;
}

Skeleton newSkeleton(Group parent, SkeletonOptions options) {
    // Loaded before the group is made, so a failure adds nothing to the parent.
    auto model = loadModel(options);
    if (!model) {
        print("skeleton: cannot read " + options.skeleton);
        return {};
    }
    const Group root = newGroup(parent);
    root.attach<Puppet>(root, std::move(model), std::move(options));
    return Skeleton(root.id());
}

} // namespace torva
