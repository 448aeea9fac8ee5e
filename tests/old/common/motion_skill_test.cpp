/*
 * Steps skill effects frame by frame and checks the blending between keyframes, the skipping of
 * frames at a higher speed and the moment the view goes. Each SkillPlayAnim call advances
 * selectframe by the speed, 1 unless the host's getCharaParams says otherwise, updates the objects
 * and removes the view once the last frame has played, unless an object in moveList is still
 * alive.
 */
#include "old/common/figures/extension_motion_skill.hpp"
#include "tests/support/game.hpp"

namespace torva::old {
namespace {

/// Keyframes 1 and 11: object 1 turns from no rotation to 90 and moves 100 across, object 2 comes at frame 11 only;
/// object 3 is a flip-book of the four slash images.
Record effect() {
    return Record::parse(R"({"Frame": {
        "1": {"index": 1, "keyframe": 1, "keyObj": {
            "1": {"sID": 1, "x": 0, "y": 0, "xScale": 1, "yScale": 1},
            "3": {"sID": 3, "x": 0, "y": 0, "baseImg": "effect1_", "AnimMin": 1, "AnimMax": 4, "AnimSpd": 30}}},
        "11": {"index": 11, "keyframe": 1, "keyObj": {
            "1": {"sID": 1, "x": 100, "y": 0, "rotation": 90, "xScale": 3, "yScale": 1},
            "2": {"sID": 2, "x": 5, "y": 5},
            "3": {"sID": 3, "x": 0, "y": 0, "baseImg": "effect1_", "AnimMin": 1, "AnimMax": 4, "AnimSpd": 30}}}},
        "IDmax": 4, "Anim": {"isPlay": 1}})");
}

struct Played {
    MotionHost host;
    std::shared_ptr<SkillEffectView> view;
    // The default record is made anew for each Played, because playing writes to it: isPlay is 0
    // at the end.
    explicit Played(Group parent, Record data = effect())
        : view(newSkillEffectView(parent, std::move(data), "image/effect", {})) {}
    [[nodiscard]] Node object(int id) const {
        const auto found = view->objects.find(id);
        return found == view->objects.end() ? Node{} : Node(found->second.group);
    }
};

TEST(SkillEffect, BlendsItsKeyObjectsBetweenKeyframes) {
    Game game;
    Played played(game.root());
    // Starting at frame 1, five steps reach frame 6, halfway from 1 to 11: rotation 45, x 50 and
    // xScale 2, between 1 and 3.
    for (int step = 0; step < 5; ++step)
        SkillPlayAnim(played.host, *played.view);
    EXPECT_EQ(played.view->selectframe, 6);
    const Node first = played.object(1);
    EXPECT_NEAR(first.rotation(), 45, 1e-9) << "from no rotation, as from 0";
    EXPECT_NEAR(first.x(), 50, 1e-9);
    EXPECT_NEAR(first.xScale(), 2, 1e-9);
    EXPECT_FALSE(played.object(2).alive()) << "an object of the later keyframe only waits for it";
    const SkillObject& book = played.view->objects.at(3);
    EXPECT_EQ(book.maxframe, 4);
    EXPECT_GT(book.frame, 0);

    // Four more steps reach frame 10, where object 2 is still missing; the tenth step reaches
    // frame 11 and ends the effect.
    for (int step = 0; step < 4; ++step)
        SkillPlayAnim(played.host, *played.view);
    EXPECT_FALSE(played.object(2).alive());
    SkillPlayAnim(played.host, *played.view);
    EXPECT_FALSE(played.view->view.alive()) << "removed once its last frame has shown";
    EXPECT_TRUE(played.view->data["Anim"]["isPlay"].is(0));
}

TEST(SkillEffect, AFasterCharacterSkipsFramesAndAMovingObjectHoldsTheEnd) {
    Game game;
    Played fast(game.root());
    fast.host.getCharaParams = [](Group, std::string_view) { return 2.0; };
    std::vector<int> shown;
    // The size limit stops the loop should the view stay alive. At speed 2, five steps lead from 1
    // to 11.
    while (fast.view->view.alive() && shown.size() < 20) {
        SkillPlayAnim(fast.host, *fast.view);
        shown.push_back(fast.view->selectframe);
    }
    EXPECT_EQ(shown, (std::vector<int>{3, 5, 7, 9, 11}));

    // Object 9 is one that moves by itself, such as a shot that flies on after the effect's last frame.
    Record moving = effect();
    moving["Anim"].set("moveList", Record::map({{"k9", 1}}));
    Played held(game.root(), moving);
    SkillObject shot;
    shot.group = newGroup(held.view->obj).named("k9");
    held.view->objects[9] = shot;
    // Twelve steps go beyond the ten that would end this effect without the shot.
    for (int step = 0; step < 12; ++step)
        SkillPlayAnim(held.host, *held.view);
    EXPECT_TRUE(held.view->view.alive()) << "the shot is still there";
    EXPECT_TRUE(held.object(2).alive()) << "shown from its keyframe on";
    shot.group.remove();
    SkillPlayAnim(held.host, *held.view);
    EXPECT_FALSE(held.view->view.alive());
}

} // namespace
} // namespace torva::old
