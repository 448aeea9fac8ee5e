/*
 * Plays story rows: each sets the stage and, if it has text, types it out and waits for a tap.
 * start() builds the scene, fades it in and begins the first line. From then on tapped() either
 * completes the typing or moves on through playToNextLine(), and the end of the rows or the skip
 * button leads to finish(). All but the black cover hangs under picture_, so a single alpha fades
 * the whole scene in and out.
 */
#include "scenes/common/guide/story_player.hpp"

#include "base/utf8.hpp"
#include "core/music_player.hpp"
#include "core/sound_player.hpp"
#include "core/text_table.hpp"
#include "platform/clock.hpp"
#include "platform/tween.hpp"
#include "scenes/common/guide/cast.hpp"
#include "toolkit/button.hpp"
#include "toolkit/label.hpp"
#include "toolkit/motion.hpp"
#include "toolkit/press.hpp"

namespace torva {
namespace {

constexpr double fadeInTime = 500;
constexpr double fadeOutTime = 300;
constexpr double msPerCharacter = 30;
constexpr Size landscapeBox{520, 80};
constexpr std::array<double, StoryRow::places> landscapeX{-160, 0, 160};
/// The box's middle stands this far above the screen's foot, and the speakers this far above the box's middle.
constexpr double boxAboveFoot = 46;
constexpr double speakersAboveBox = 100;
constexpr Color listenerTint = grey(0.55);

/// Laid out about the middle of the screen that shows, the landscape one or the portrait one, which is narrower: the
/// box keeps within its edges and the places stand closer together.
struct StoryLayout {
    // The fields are initialised in the order they stand in, each from those above it, so they
    // cannot be reordered freely.
    Size shown = screen::size();
    Size box{std::min(landscapeBox.width, shown.width - 10), landscapeBox.height};
    double boxY = shown.height / 2 - boxAboveFoot;
    double speakersY = boxY - speakersAboveBox;
    // On a screen half as wide as screen::width the places stand at -80, 0 and 80.
    double placeX(std::size_t place) const { return landscapeX[place] * shown.width / screen::width; }
};

class StoryPlayer {
public:
    StoryPlayer(Group root, std::vector<StoryRow> rows, Action onEnd)
        : root_(root), rows_(std::move(rows)), onEnd_(std::move(onEnd)) {}

    void start(Action onStart) {
        // Outside picture_, so the cover is opaque from the start and hides the screen below while
        // the scene fades.
        onTapped(newRect(root_, 2 * layout_.shown.width, 2 * layout_.shown.height).filled(black), [this] { tapped(); });
        picture_ = newGroup(root_).withAlpha(0);
        scenery_ = newGroup(picture_);
        actors_ = newGroup(picture_);
        addBox();
        makeGeneralButton(picture_, "image/ui/adv_skip.png", inPlayersLanguage("スキップ", "跳過"), {.size = 10})
            .at(layout_.shown.width / 2 - 44, -layout_.shown.height / 2 + 20)
            .onPress([this] { finish(); });
        tween::to(picture_, {.time = fadeInTime, .alpha = 1, .onComplete = std::move(onStart)});
        // The first line is set up and starts typing while the scene still fades in; onStart alone
        // waits for the fade.
        playToNextLine();
    }

private:
    // What stands in one place; number 0 with no picture is an empty place.
    struct Actor {
        int charaNo = 0;
        Image picture;
    };

    void addBox() {
        const Size boxSize = layout_.box;
        const Group box = newGroup(picture_).at(0, layout_.boxY);
        const Bounds edge = Bounds::around({}, boxSize);
        setImage(box, "image/ui/adv_story_base.png").sized(boxSize.width, boxSize.height);
        namePlace_ = newGroup(box).at(edge.left + 10, edge.top - 2);
        // In a box 520 wide the text runs from -238 to 226, and the mark is placed at 242.
        speech_ = newParagraph(box, "", 13, {edge.left + 22, edge.top + 14}, boxSize.width - 56);
        nextMark_ = setImage(box, "image/ui/adv_next.png").at(edge.right - 18, edge.bottom - 16);
        repeatMotionB(nextMark_, 500, {.y = nextMark_.y() + 3});
    }

    // A tap during the fade-out does nothing, because finish() has stopped the typing and set
    // finished_.
    void tapped() {
        if (typing_.active()) return completeLine();
        if (!finished_) playToNextLine();
    }

    // Rows without text take effect at once and the loop runs on. For a background row, "A", a
    // music row and "B", the first call ends at "A", the next at "B", and the third finds no rows
    // and finishes.
    void playToNextLine() {
        while (next_ < rows_.size()) {
            const StoryRow& row = rows_[next_++];
            setStage(row);
            if (!row.text.empty()) return speak(row);
        }
        finish();
    }

    // Has to run before speak(), which looks for the speaker among the actors that are set here.
    void setStage(const StoryRow& row) {
        if (row.background) changeScenery(*row.background);
        if (row.music && row.music->empty()) bgm().stop(500);
        if (row.music && !row.music->empty()) bgm().loadPlay(*row.music);
        if (!row.sound.empty()) sound().play(row.sound);
        for (std::size_t place = 0; place < StoryRow::places; ++place)
            if (row.cast[place]) changeActor(place, *row.cast[place]);
        if (row.shakes) shake();
    }

    void changeScenery(const std::string& path) const {
        // Taken before the fresh group is added, so that its last entry is the scenery that the
        // new one covers.
        const std::vector<Node> earlier = scenery_.children();
        const Group fresh = newGroup(scenery_);
        newRect(fresh, layout_.shown.width, layout_.shown.height).filled(black);
        if (path.empty()) return settle(fresh, earlier);
        // The backgrounds are drawn for the landscape screen; on the taller portrait one they grow to cover it.
        const Image scenery = setImage(fresh, path);
        // A picture 320 high on a screen 640 high is doubled, and a taller one than the screen
        // keeps its size. The check keeps a height of 0 out of the division.
        if (scenery.getHeight() > 0) scenery.scaledBy(std::max(1.0, layout_.shown.height / scenery.getHeight()));
        settle(fresh, earlier);
    }

    static void settle(Group fresh, const std::vector<Node>& earlier) {
        // The first scenery has nothing to fade over; it comes in with picture_.
        if (earlier.empty()) return;
        // The old scenery stays until the new one is opaque, so the black below does not show
        // through. When changes overlap, each fade removes just the one directly beneath it.
        tween::from(fresh, {.time = 400, .alpha = 0, .onComplete = [covered = earlier.back()] { covered.remove(); }});
    }

    void changeActor(std::size_t place, int charaNo) {
        Actor& actor = cast_[place];
        // Naming the same character again keeps the picture, so it does not fade out and in
        // between rows.
        if (actor.charaNo == charaNo) return;
        // Stops an entrance that may still be running, which would work against the fade-out on
        // the same alpha.
        tween::cancel(actor.picture);
        tween::fadeOutAndRemove(actor.picture, 200);
        actor = {charaNo, {}};
        if (charaNo == 0) return;
        const double x = layout_.placeX(place);
        actor.picture = newSpeakerPicture(actors_, charaNo).at(x, layout_.speakersY);
        // Side speakers slide in from further out, from -184 to -160 at full width; the centre
        // one, at 0, just fades.
        tween::from(actor.picture, {.time = 250, .x = x * 1.15, .alpha = 0, .easing = Easing::OutQuad});
    }

    // The swing shrinks as left falls from 1 to 0: it starts near -7.9 and ends at exactly 0,
    // where picture_ belongs.
    void shake() const {
        tween::value(picture_, 1, 0, {.time = 450},
                     [picture = picture_](double left) { picture.setX(8 * left * std::sin(left * 30)); });
    }

    void speak(const StoryRow& row) {
        for (const Actor& actor : cast_) {
            // When the speaker is 0 or not on stage, everyone who stands there is dimmed.
            const bool speaks = actor.charaNo == row.speaker;
            actor.picture.setFill(speaks ? white : listenerTint);
            // Reorders the actors within their own group, so the speaker overlaps the others but
            // stays behind the box.
            if (speaks) actor.picture.toFront();
        }
        namePlace_.removeChildren();
        newSpeakerPlate(namePlace_, row.name);

        line_ = row.text;
        typed_ = 0;
        speech_.setText("");
        nextMark_.setVisible(false);
        // No other line is being typed at this point, since tapped() completes a running one
        // first. At 30 ms a character, 20 characters take 600 ms.
        typing_ = every(root_, msPerCharacter, [this] { typeCharacter(); });
    }

    void typeCharacter() {
        // Counts characters, not bytes, so a multi-byte one is never cut. Three characters show
        // one, then two, and the third tick completes the line.
        if (++typed_ >= utf8::length(line_)) return completeLine();
        speech_.setText(utf8::prefix(line_, typed_));
    }

    // Reached from a tap or from the last tick. Once the timer is cancelled, the next tap moves
    // on.
    void completeLine() const {
        typing_.cancel();
        speech_.setText(line_);
        nextMark_.setVisible(true);
    }

    void finish() {
        // The skip button can be pressed again while the story fades out; the fade and onEnd_ must
        // not start twice.
        if (std::exchange(finished_, true)) return;
        typing_.cancel();
        // A skip may come during the fade-in, whose tween would pull alpha the other way.
        tween::cancel(picture_);
        const auto leave = [this] {
            root_.remove();
            onEnd_();
        };
        tween::to(picture_, {.time = fadeOutTime, .alpha = 0, .onComplete = leave});
    }

    StoryLayout layout_;
    Group root_;
    std::vector<StoryRow> rows_;
    Action onEnd_;
    std::size_t next_ = 0;
    bool finished_ = false;

    Group picture_, scenery_, actors_, namePlace_;
    std::array<Actor, StoryRow::places> cast_;
    Text speech_;
    Image nextMark_;
    std::string line_;
    int typed_ = 0;
    Timer typing_;
};

} // namespace

Group playStory(Group layer, std::vector<StoryRow> rows, Action onStart, Action onEnd) {
    // Placed at the screen's middle, because StoryLayout measures from there.
    const Group root = newGroup(layer).at(screen::middle()).named("story");
    tween::protect(root);
    // start() is called on the attached player itself, as the callbacks it sets up keep its
    // address.
    root.attach<StoryPlayer>(root, std::move(rows), std::move(onEnd)).start(std::move(onStart));
    return root;
}

} // namespace torva
