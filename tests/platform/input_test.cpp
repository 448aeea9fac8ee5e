/*
 * Checks who hears touches, taps and keys, and in which order. Listeners append letters to one
 * string, so an expected text such as "aaA" reads as a trace: touch began, touch ended, then tap.
 * The tests stack plates at one point, later ones in front, and see how groups, visibility, masks,
 * focus and removal change that trace.
 */
#include "display_fixture.hpp"
#include "platform/inspection.hpp"
#include "platform/keyboard.hpp"

namespace torva {
namespace {

class Input : public DisplayFixture {
protected:
    static constexpr Point middle{100, 100};

    static Shape plate(Group parent = stage()) { return newRect(parent, 100, 100).at(middle); }

    /// Notes a touch as the lower-case letter and a tap as the upper-case one.
    void listen(Node node, char letter, bool takesTouch = true, bool takesTap = true) {
        // The comma first notes the letter and then returns the flag, which tells whether this
        // listener takes the event.
        node.onTouch([=, this](const TouchEvent&) { return heard += letter, takesTouch; });
        node.onTap([=, this](const TapEvent&) { return heard += static_cast<char>(letter - 'a' + 'A'), takesTap; });
    }

    std::string heardAt(Point point) {
        tap(point);
        // Empties the string as it returns it, so each call reports only what was heard since the
        // last one.
        return std::exchange(heard, "");
    }

    std::string heard;
};

TEST_F(Input, TouchesAndTapsTravelFrontToBackSeparately) {
    onStageTouch(stage(), [this](const TouchEvent&) { heard += 's'; });
    listen(plate(), 'c');
    const Group group = newGroup(stage());
    listen(group, 'g', true, false);
    listen(plate(group), 'b', false, false);
    listen(plate(group), 'a', false, false);
    // Each touch phase goes from a to its group, which takes it, so b hears none. The tap is
    // refused by a, the group and b in turn, the group being asked only once, and ends at c.
    EXPECT_EQ(heardAt(middle), "agagAGBC");
    EXPECT_EQ(heardAt({300, 300}), "ss");
}

TEST_F(Input, OnlyWhatIsHiddenOrFullyTransparentTakesNothing) {
    listen(plate(), 'b');
    const Group group = newGroup(stage());
    listen(plate(group), 'a');
    group.setAlpha(0.01);
    // Even at alpha 0.01 the group is hit; only 0 lets the touch through to b.
    EXPECT_EQ(heardAt(middle), "aaA");
    group.setAlpha(0);
    EXPECT_EQ(heardAt(middle), "bbB");
    group.withAlpha(1).hidden();
    EXPECT_EQ(heardAt(middle), "bbB");
    group.setHitTestable(true);
    EXPECT_EQ(heardAt(middle), "aaA");
}

TEST_F(Input, ThePortraitScreenIsHitWhereTheLandscapeEnds) {
    // This point lies below the landscape screen and the next one to the right of the portrait
    // screen, so changing the size swaps which is reachable.
    const Point low{160, 450};
    const Point right{500, 100};
    listen(newRect(stage(), 40, 40).at(low), 'a');
    listen(newRect(stage(), 40, 40).at(right), 'b');
    EXPECT_EQ(heardAt(low), "");
    EXPECT_EQ(heardAt(right), "bbB");
    screen::setSize(screen::portrait);
    EXPECT_EQ(heardAt(low), "aaA");
    EXPECT_EQ(heardAt(right), "");
}

TEST_F(Input, MasksAndClipsCutHoles) {
    listen(plate(), 'b');
    const Shape cover = plate();
    listen(cover, 'a');
    cover.setMask({.path = leftHalfMask(), .rotation = 90, .showOutside = true});
    // Turned by 90 degrees, the mask's open left half becomes its upper half. It reaches 20 from
    // the centre at 100, so 90 is open, 110 is closed, and 140 lies outside, where showOutside
    // keeps the plate.
    EXPECT_EQ(heardAt({100, 90}), "aaA");
    EXPECT_EQ(heardAt({100, 110}), "bbB");
    EXPECT_EQ(heardAt({100, 140}), "aaA");
    cover.setClip({-30, -30, 30, 30});
    // This point is 40 below the plate's centre, and the clip reaches no further than 30.
    EXPECT_EQ(heardAt({100, 140}), "bbB");
}

TEST_F(Input, AFocusedObjectGetsTheRestOfItsTouchAndNoMore) {
    listen(newRect(stage(), 2000, 2000), 'b');
    const Shape knob = plate();
    listen(knob, 'a');
    // Added beside the listener from listen, not in its place: both run on each phase, so the
    // letter is still noted.
    knob.onTouch([knob](const TouchEvent&) { return knob.takeFocus(), false; });
    runtime.touch(TouchPhase::Began, middle);
    runtime.touch(TouchPhase::Moved, {400, 300});
    runtime.touch(TouchPhase::Ended, middle);
    // The string also holds the three direct touches: a hears the move to (400, 300) though it
    // lies outside the knob, and no tap follows a focused touch. The new touch then goes to b.
    EXPECT_EQ(heardAt({400, 300}), "aaabbB");
}

TEST_F(Input, ATapReachesNeitherWhatItsTouchOpenedNorWhatItUncovered) {
    listen(plate(), 'b');
    const Shape button = plate();
    listen(button, 'a');
    button.onTouch([&](const TouchEvent& event) {
        // The new plate is in front by the time the touch ends, so it hears "n" and passes the
        // touch on to the button, giving "ana". No tap follows for either plate.
        if (event.phase == TouchPhase::Began) listen(plate(), 'n', false);
        if (event.released()) button.remove();
        return true;
    });
    EXPECT_EQ(heardAt(middle), "ana");
}

TEST_F(Input, AQuickSecondTapCountsTwo) {
    std::vector<int> counts;
    plate().onTap([&](const TapEvent& event) { return counts.push_back(event.count), true; });
    // Each pause follows its tap. The third tap is as quick as the second but counts 1 again,
    // since a pair is complete at two.
    for (const int pause : {5, 5, 60, 0}) {
        tap(middle);
        step(pause);
    }
    EXPECT_THAT(counts, testing::ElementsAre(1, 2, 1, 1));
}

TEST_F(Input, TheKeyboardsReceiverHearsFirstWhileItsOwnerLives) {
    onKey(stage(), [this](const KeyEvent&) { return heard += 'k', true; });
    const Shape field = plate();
    keyboard::capture(field, {},
                      {.onText = [this](std::string_view text) { heard += text; },
                       .onKey = [](const KeyEvent& key) { return key.name == "enter"; }});
    runtime.typeText("ア");
    runtime.key({.name = "enter"});
    // The receiver declines this key, so the stage's listener gets it; "enter" before it was taken
    // and left no "k".
    runtime.key({.name = "back"});
    field.remove();
    runtime.typeText("イ");
    runtime.key({.name = "enter"});
    EXPECT_EQ(heard, "アkk");
}

TEST_F(Input, PressableFindsWhatIsNotCovered) {
    listen(newRect(stage(), 10, 10).at(middle), 'c');
    listen(plate().at(130, 100), 'b');
    listen(plate(), 'a');
    std::string reached;
    for (const Point point : inspection::pressable())
        reached += heardAt(point).back();
    EXPECT_EQ(reached, "BA");
}

} // namespace
} // namespace torva
