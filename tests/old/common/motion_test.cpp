/*
 * Drives the cut-out figure code one step at a time and checks the poses it leaves on the scene's
 * nodes. The earlier tests build a bare motion group from two hand-written records, a layout and a
 * set of keyframes, and step it themselves, so each expected number can be worked out from those
 * records. The later tests build sample figures through newChara, where a running clock does the
 * stepping and the test only waits. The playing state sits in the group's Anim: a test sets its
 * motion or frame first and reads the counter afterwards.
 */
#include "old/common/figures/motion_chara.hpp"
#include "old/common/figures/motion_data.hpp"
#include "tests/support/game.hpp"

namespace torva::old {
namespace {

/// A body of four layers: the torso on the base, the head and the right arm on the torso, and a left arm that is
/// listed before its parent, so that it hangs behind it.
Record layout() {
    // Positions are those on the whole body, while a node stands relative to its parent: the head
    // at y -160 under a torso at y -100 comes out at -60. The p value is the parent's place in
    // this list counted from 1, so 2 means Torso, and 0 means the base. Reordering the list
    // therefore changes the parents.
    return Record::parse(R"({"path": "chara/test", "layer": [
        {"name": "Larm", "groupParams": {"x": -20, "y": -130, "p": 2}, "imgParams": {"x": 0, "y": 0}},
        {"name": "Torso", "groupParams": {"x": 0, "y": -100, "p": 0}, "imgParams": {"x": 0, "y": 0}},
        {"name": "Head", "groupParams": {"x": 0, "y": -160, "p": 2}, "imgParams": {"x": 0, "y": 0}},
        {"name": "Rarm", "groupParams": {"x": 20, "y": -130, "p": 2}, "imgParams": {"x": 0, "y": 0}}]})");
}

/// Frames 1, 5 and 9; the arm turns from 350 to 10, the head's alpha and scales come back to rest, the body rises.
Record motions() {
    // Channels are left out on purpose: keyframe 5 names no Torso and keyframe 9 no Head or base,
    // so these must travel to or from their rest values. The walk's action table stands beside its
    // keylist and is looked up by frame number.
    return Record::parse(R"({
      "walk": {"loop": 1, "keylist": [1, 5, 9], "keyframe": {
        "1": {"index": 1, "parts": {"Rarm": {"rotation": 350, "xScale": 0.5},
                                    "Head": {"alpha": 0, "yScale": 1}, "Torso": {"x": 4}}},
        "5": {"index": 5, "parts": {"Rarm": {"rotation": 10}, "Head": {"yScale": -1}, "base": {"y": -40}},
              "action": {}},
        "9": {"index": 9, "parts": {"Rarm": {"rotation": 0}, "Torso": {"x": 8}}}},
        "action": {"5": ["hit", "shake"]}},
      "once": {"keylist": [1, 3], "keyframe": {
        "1": {"index": 1, "parts": {"Torso": {"y": 0}}},
        "3": {"index": 3, "parts": {"Torso": {"y": -12}}}}}})");
}

// A body without a clock: it moves on only when a test calls playAnim or playAnimFunc.
struct Body {
    MotionHost host;
    std::shared_ptr<MotionGroup> motion;

    explicit Body(Group parent) : motion(newMotionGroup(parent)) {
        motion->MotionData = motions();
        setChara(host, *motion, layout());
    }
    [[nodiscard]] Node part(std::string_view name) const { return motion->partNode(name); }
};

// Child order is drawing order, so front() is the rearmost child. The right arm shows the
// conversion to the parent's space: (20, -130) less the torso's (0, -100) gives (20, -30).
TEST(CharaLayout, HangsEachLayerFromItsParentWhereItStandsOnTheBody) {
    Game game;
    const Body body(game.root());
    const Group torso = asGroup(body.part("Torso"));
    EXPECT_EQ(body.part("Head").parent(), torso);
    EXPECT_EQ(body.part("Head").position(), (Point{0, -60}));
    EXPECT_EQ(body.part("Rarm").position(), (Point{20, -30}));
    EXPECT_EQ(body.part("Larm").position(), (Point{-20, -30}));
    EXPECT_EQ(torso.children().front(), body.part("Larm")) << "listed before its parent, so behind it";
    EXPECT_EQ(torso.children().back(), body.part("Rarm"));
    EXPECT_EQ(body.motion->DefData.at("Head").y, -60);
    EXPECT_EQ(body.motion->partslist, (std::vector<std::string>{"Larm", "Torso", "Head", "Rarm"}));
    const auto layers = body.motion->group.children();
    ASSERT_EQ(layers.size(), 3U);
    EXPECT_EQ(layers[0], body.motion->base);
    EXPECT_EQ(layers[2], body.motion->frontEffectGroup) << "both effect layers draw above the body";
}

// One body is stepped through the whole motion instead of being posed afresh for each row, because
// a channel that a frame does not write keeps the value of the frame before. That is why the arm's
// scale stays at 0.875 from frame 4 on.
TEST(CutOutAnimator, PosesKeyframesExactlyAndInterpolatesBetweenThem) {
    Game game;
    Body body(game.root());
    body.motion->Anim.nowAnim = "walk";
    std::vector<std::string> heard;
    // Joins the motion's name to the value, so that the final comparison covers the name, the
    // order and the number of calls at once.
    body.host.motionJudgFunc = [&](Group, const std::string& motion, const Record& value) {
        heard.push_back(motion + ":" + value.text());
    };
    // Frame 2 is a quarter of the way from keyframe 1 to 5: rotation 350 + (10 - 350) / 4 = 265,
    // and head scale 1 + (-1 - 1) / 4 = 0.5. Keyframe 5 leaves out the torso's x, so it runs to
    // rest, 4 + (0 - 4) / 4 = 3. Keyframe 1 leaves out the base's y, so it runs from rest, 0 +
    // (-40 - 0) / 4 = -10.
    struct Row {
        int frame;
        double armRotation, armXScale, headAlpha, headYScale, torsoX, baseY;
    };
    // Worked by hand from the keyframes: in-between channels run from the earlier value to the later one, or to and
    // from the rest value where one keyframe leaves them out.
    const Row rows[] = {
        {1, 350, 1, 0, 1, 4, 0},            // frame 1 raises the arm's scale of 0.5 to 1
        {2, 265, 0.625, 0.25, 0.5, 3, -10}, // 350 → 10 on the plain difference; scale 0.5 → rest 1
        {3, 180, 0.75, 0.5, 0.001, 2, -20}, // turns back through 180; a scale of exactly 0 is written 0.001
        {4, 95, 0.875, 0.75, -0.5, 1, -30},
        {5, 10, 0.875, 0.75, -1, 1, -40},    // exact keyframe: only what it names is set
        {6, 7.5, 0.875, 0.75, -0.5, 2, -30}, // Torso x from rest toward 8; base y and head scale back to rest
        {9, 0, 0.875, 0.75, 0.5, 8, -10},    // frame 7 wrote 0.001 and frame 8 0.5; base y -10
    };
    int frame = 0;
    for (const Row& row : rows) {
        // The rows skip frames 7 and 8, but both must still be played, since row 9 expects what
        // they left in the channels that keyframe 9 does not name.
        while (frame < row.frame) {
            playAnim(body.host, *body.motion, "walk");
            ++frame;
        }
        SCOPED_TRACE(row.frame);
        // The counter wraps within the same step that poses frame 9, so this row cannot be
        // compared with its own frame number.
        if (row.frame == 9) {
            EXPECT_EQ(body.motion->Anim.frame, 0) << "a looping motion's counter returns to 0";
        } else {
            EXPECT_EQ(body.motion->Anim.frame, row.frame);
        }
        EXPECT_NEAR(body.part("Rarm").rotation(), row.armRotation, 1e-9);
        EXPECT_NEAR(body.part("Rarm").xScale(), row.armXScale, 1e-9);
        EXPECT_NEAR(body.part("Head").alpha(), row.headAlpha, 1e-9);
        EXPECT_NEAR(body.part("Head").yScale(), row.headYScale, 1e-9);
        EXPECT_NEAR(body.part("Torso").x(), row.torsoX, 1e-9);
        EXPECT_NEAR(body.part("Torso").y(), -100, 1e-9) << "the torso's rest position stays under its offset";
        EXPECT_NEAR(body.motion->base.y(), row.baseY, 1e-9);
    }
    // Nine steps pass keyframe 5 once, so each entry of its list is heard once, in list order.
    EXPECT_EQ(heard, (std::vector<std::string>{"walk:hit", "walk:shake"}));
}

// The last keyframe is 3, so steps 3, 4 and 5 each call the end, three calls in all. The counter
// is not held at 3 but runs on to 5, while the torso keeps its rest of -100 plus the last offset
// of -12.
TEST(CutOutAnimator, AMotionThatPlaysOnceHoldsItsLastPoseAndCallsItsEndEachStep) {
    Game game;
    Body body(game.root());
    body.motion->Anim.nowAnim = "once";
    int ends = 0;
    const auto end = [&](Group) { ++ends; };
    for (int step = 0; step < 5; ++step)
        playAnim(body.host, *body.motion, "once", end);
    EXPECT_EQ(body.motion->Anim.frame, 5);
    EXPECT_NEAR(body.part("Torso").y(), -112, 1e-9);
    EXPECT_EQ(ends, 3);
    playAnim(body.host, *body.motion, "nothing");
    EXPECT_EQ(body.motion->Anim.frame, 6) << "an unknown motion only moves the counter";
}

TEST(CutOutAnimator, TheLeadInJumpsToTheFirstKeyframeAndTurnsIn40Ms) {
    Game game;
    Body body(game.root());
    // A negative counter means the lead-in; -4 is also where changeAnim puts it.
    body.motion->Anim.frame = -4;
    playAnimFunc(body.host, *body.motion, "walk");
    EXPECT_EQ(body.motion->Anim.frame, -3);
    EXPECT_NEAR(body.part("Torso").x(), 4, 1e-9) << "every channel but rotation at once";
    // No time has passed yet, so the turn toward 350 still stands at its start. The wait of 60 ms
    // then outlasts the tween.
    EXPECT_NEAR(body.part("Rarm").rotation(), 0, 1e-9);
    game.wait(60);
    EXPECT_NEAR(body.part("Rarm").rotation(), 350, 1e-9);
    EXPECT_EQ(body.motion->Anim.frame, 1) << "the tween's end applies frame 1";
    // Keyframe 1 gives 0.5, and applying frame 1 raises it to 1, as in the first row of the table
    // above.
    EXPECT_NEAR(body.part("Rarm").xScale(), 1, 1e-9);
}

TEST(CutOutAnimator, TheShadowShrinksWhileTheBodyIsInTheAir) {
    Game game;
    Body body(game.root());
    const Shape mark = newCircle(game.root(), 10);
    // These are the shadow's values on the ground, and the lift scales them by one common factor:
    // 0.8 to 0.4, 2 to 1 and 1 to 0.5. The two scales differ, so mixing up the axes would show.
    body.motion->shadow = GroundShadow{.bottomShadow = mark, .Dalpha = 0.8, .DxScale = 2, .DyScale = 1};
    for (int step = 0; step < 5; ++step)
        playAnim(body.host, *body.motion, "walk");
    EXPECT_NEAR(body.motion->base.y(), -40, 1e-9);
    EXPECT_NEAR(mark.alpha(), 0.4, 1e-9) << "lifted 40: half its size and alpha";
    EXPECT_NEAR(mark.xScale(), 1, 1e-9);
    EXPECT_NEAR(mark.yScale(), 0.5, 1e-9);
}

TEST(MotionChara, DressesEachKeyAsItsTableSays) {
    struct Case {
        std::string key;
        // No outfit is a case of its own: key 101 then gets weapon 100 and an empty weapon type.
        std::optional<CharaOutfit> given;
        std::string weaponType;
        int weapon, armor;
    };
    // Keys 10001 and 10002 settle type and weapon themselves, and 10002 drops what it is given.
    // The mannequin keeps only the armour, 20001 ends bare even when handed a sword, and 101 takes
    // weapon and armour from the outfit, with type 2 becoming blade.
    const Case cases[] = {
        {"10001", std::nullopt, "blade", 100, 0},
        {"10002", CharaOutfit{.type = 101, .armor = 5}, "bow", 100, 0}, // an armour code is no weapon type
        {"mannequin_f", CharaOutfit{.type = 101, .armor = 5}, "", 0, 5},
        {"20001", CharaOutfit{.weaponType = "sword", .weapon = 7}, "", 0, 0},
        {"101", CharaOutfit{.type = 2, .weapon = 1002, .armor = 1101}, "blade", 1002, 1101},
        {"101", std::nullopt, "", 100, 0},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.key);
        const CharaOutfit outfit = normalisedOutfit(row.key, row.given);
        EXPECT_EQ(outfit.weaponType, row.weaponType);
        EXPECT_EQ(outfit.weapon, row.weapon);
        EXPECT_EQ(outfit.armor, row.armor);
    }
    EXPECT_EQ(charaKeyOf("10003-boss"), "10003");
    EXPECT_EQ(completeCharaPath("chara/101"), "image/document/chara/101");
    // A path that is already complete comes back unchanged, so completing it twice does no harm.
    EXPECT_EQ(completeCharaPath("image/document/chara/101"), "image/document/chara/101");
}

TEST(MotionChara, EverySampleFigureStandsWithItsArmsBesideItsBodyAndItsLegsApart) {
    Game game{{.account = Account::Veteran, .earlier = true}};
    game.open(Game::blankScene);
    const auto host = std::make_shared<MotionHost>();
    const std::vector<std::pair<std::string, std::optional<CharaOutfit>>> figures{
        {"101", std::nullopt},        {"101", CharaOutfit{.type = 2, .weapon = 1002, .armor = 1101}},
        {"102", std::nullopt},        {"103", std::nullopt},
        {"20001", std::nullopt},      {"mannequin_m", std::nullopt},
        {"mannequin_f", std::nullopt}};
    for (const auto& [key, outfit] : figures) {
        SCOPED_TRACE(key);
        const Chara figure = newChara(host, game.root(), key, "idle", outfit);
        const auto bounds = [&](std::string_view part) {
            // Takes the layer's first picture, so the layer must exist and hold at least one.
            return figure.motion()->layer(part)->mainimg.begin()->second.contentBounds();
        };
        const Bounds torso = bounds("Torso");
        const Bounds left = bounds("Larm");
        const Bounds right = bounds("Rarm");
        // An arm 20 wide that starts 12 left of the torso passes, since 12 is more than 10; one
        // that starts 8 left of it fails.
        EXPECT_GT(torso.left - left.left, left.width() / 2) << "most of the left arm shows beside the body";
        EXPECT_GT(right.right - torso.right, right.width() / 2) << "most of the right arm shows beside the body";
        EXPECT_LT(bounds("Lleg").right, bounds("Rleg").left);
        figure.remove();
    }
}

// One hero goes through the whole test, so the order of the blocks matters: each changeAnim acts
// on the motion that the block before left playing.
TEST(MotionChara, ASampleHeroShowsItsPartsAndItsClockPlaysEachMotion) {
    Game game{{.account = Account::Veteran, .earlier = true}};
    game.open(Game::blankScene);
    const auto host = std::make_shared<MotionHost>();
    const Chara hero = newChara(host, game.root(), "101", "idle", CharaOutfit{.type = 1, .weapon = 1001});
    const auto motion = hero.motion();
    ASSERT_TRUE(motion);
    EXPECT_EQ(host->masterAnimSpeed, 17);
    EXPECT_EQ(motion->weaponType, "sword");
    EXPECT_EQ(motion->Anim.frame, 1) << "the first tick only moves the counter";
    for (const std::string& name : motion->partslist) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(motion->layer(name)->mainimg.empty()) << "every part has a picture";
    }
    for (const std::string_view name : {"idle", "victory", "attack", "die", "damage", "walk", "skill1", "skill2"})
        EXPECT_GT(motion->MotionData[name]["keylist"].size(), 1) << name;

    hero.changeAnim("walk", "idle");
    EXPECT_EQ(motion->Anim.frame, -4);
    hero.changeAnim("walk", "attack");
    EXPECT_EQ(motion->Anim.nextAnim, "idle") << "the current motion's name changes nothing";
    // Polls instead of waiting a fixed time, because the change comes only when the walk wraps,
    // and that depends on the length of the sample motion.
    EXPECT_TRUE(game.until([&] { return motion->Anim.nowAnim == "idle"; }, 5000)) << "taken when walk wraps";
    EXPECT_EQ(motion->Anim.nextAnim, "");

    hero.changeAnim("attack", "walk");
    game.wait(3000);
    EXPECT_EQ(motion->Anim.nowAnim, "attack") << "a motion that plays once keeps its queue";
    EXPECT_EQ(motion->Anim.nextAnim, "walk");
    // Frame 0 stands for the end of the motion here, not for its start.
    hero.setFrame(0);
    EXPECT_EQ(motion->Anim.frame, hero.getMaxFrame());

    hero.changeAnim("idle");
    game.wait(200);
    hero.loopToEnd();
    game.wait(100);
    const double rotation = motion->partNode("Rarm").rotation();
    const int frame = motion->Anim.frame;
    // The counter is compared as well as the angle, since an arm could pass through the same angle
    // again while the clock still ran.
    game.wait(500);
    EXPECT_EQ(motion->partNode("Rarm").rotation(), rotation) << "finished for good";
    EXPECT_EQ(motion->Anim.frame, frame);
    hero.remove();
    // Time runs on after the removal, so that a tick still reaching for the figure would come to
    // light here.
    game.wait(100);
}

} // namespace
} // namespace torva::old
