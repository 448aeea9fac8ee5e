/*
 * Runs emitters and skeletal figures on the virtual clock and checks counts and positions after a
 * known stretch of time. The fixtures write their small pictures and data files to the documents
 * folder before making an object, which refers to them by name. Particle tests move time with
 * step, while poses are reached by advance or seek on the figure itself, so no frame rate enters
 * their numbers.
 */
#include "platform/particles.hpp"
#include "platform/skeleton.hpp"
#include "tests/platform/display_fixture.hpp"

namespace torva {
namespace {

class Particles : public DisplayFixture {
protected:
    Emitter emit(std::string_view json) {
        picture("spark.png", png(4, 4, [](int, int) { return white; }));
        Record parameters = Record::parse(json);
        // Set after parsing, so the picture written above replaces any texture that the JSON
        // names.
        parameters.set("textureFileName", "spark.png");
        return newEmitter(stage(), parameters, Folder::Documents);
    }
};

TEST_F(Particles, AreEmittedForTheDurationAndThenDieOut) {
    const Emitter emitter = emit(R"({"maxParticles": 30, "particleLifespan": 0.5, "duration": 1})");
    step(45);
    EXPECT_NEAR(emitter.particleCount(), 30, 3);
    step(20);
    EXPECT_FALSE(emitter.emitting());
    step(30);
    EXPECT_EQ(emitter.particleCount(), 0);
}

TEST_F(Particles, SenselessParametersAreHeldWithinBounds) {
    const Emitter emitter = emit(R"({"maxParticles": 1e12, "particleLifespan": 1e-300, "duration": -1, "speed": "x"})");
    step(5);
    EXPECT_LE(emitter.particleCount(), 5000);
}

class Skeletons : public DisplayFixture {
protected:
    static constexpr std::string_view arm = R"({
        "bones": [{"name": "root"}, {"name": "arm", "parent": "root", "y": 10}, {"name": "hand", "parent": "arm", "x": 20}],
        "slots": [{"name": "hand", "bone": "hand", "attachment": "glove"}],
        "skins": {"default": {"hand": {"glove": {"width": 4, "height": 4}}}},
        "animations": {
            "raise": {"bones": {"arm": {"rotate": [{"time": 0, "angle": 0}, {"time": 1, "angle": 90}]}}},
            "reach": {"bones": {"hand": {"translate": [{"time": 0, "x": 40, "y": 0}, {"time": 1, "x": 40, "y": 0}]}}}}})";

    Skeleton load(std::string_view json, SkeletonOptions options = {}) {
        picture("arm.png", png(4, 4, [](int, int) { return white; }));
        files::write("arm.atlas", Folder::Documents, "\narm.png\nsize: 4,4\nglove\n  xy: 0, 0\n  size: 4, 4\n");
        files::write("arm.json", Folder::Documents, json);
        // Overwrites both names whatever the caller passed; only the other options, such as
        // mixSeconds or onEvent, get through.
        options.atlas = "arm.atlas";
        options.skeleton = "arm.json";
        return newSkeleton(stage(), std::move(options));
    }

    static void expectHandAt(Skeleton figure, Point expected) {
        EXPECT_LT(distance(figure.bonePosition("hand").value(), expected), 0.01);
    }
};

TEST_F(Skeletons, ChildrenFollowTheirBonesAndUpIsUp) {
    const Skeleton figure = load(arm);
    // The file's y points up and the stage's down: arm at 10 and hand 20 to its right give (20,
    // 10), shown at (20, -10).
    expectHandAt(figure, {20, -10});
    ASSERT_TRUE(figure.setAnimation("raise", false));
    figure.advance(5);
    expectHandAt(figure, {0, -30});
    // A third of the way to 90 degrees is 30, so the hand stands 10 + 20 * sin 30 = 20 above the
    // root.
    figure.seek(1.0 / 3);
    expectHandAt(figure, {20 * std::cos(radians(30)), -20});
}

TEST_F(Skeletons, ANewAnimationIsMixedInOverTheOld) {
    const Skeleton figure = load(arm, {.mixSeconds = 0.4});
    figure.setAnimation("reach", true);
    figure.advance(0.5);
    expectHandAt(figure, {60, -10});
    figure.setAnimation("raise", false);
    figure.advance(0.2);
    // Halfway through the mix the hand's shift has faded from 40 to 20, so it is 20 + 20 = 40 from
    // the arm's joint at (0, -10). Measuring the distance leaves the arm's angle out of it.
    EXPECT_NEAR(distance(figure.bonePosition("hand").value(), {0, -10}), 40, 0.01);
}

TEST_F(Skeletons, AnEventMayRemoveTheFigure) {
    // Declared before it is loaded because the callback captures it by reference and removes it
    // from within a step.
    Skeleton figure;
    figure = load(arm, {.onEvent = [&](const SkeletonEvent& event) {
                      if (event.kind == SkeletonEvent::Kind::Complete) figure.remove();
                  }});
    figure.setAnimation("raise", true);
    figure.setPlaying(true);
    step(70);
    EXPECT_FALSE(figure.alive());
}

TEST_F(Skeletons, GarbledFilesGiveADeadHandle) {
    // The cut falls inside the third bone, so the JSON never closes; the next file parses but its
    // bone is its own parent.
    EXPECT_FALSE(load(arm.substr(0, 100)).alive());
    EXPECT_FALSE(load(R"({"bones": [{"name": "a", "parent": "a"}]})").alive());
}

} // namespace
} // namespace torva
