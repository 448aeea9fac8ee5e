/*
 * Checks the smaller pieces of the earlier screens: sideways scrolling, wave labels, stamps,
 * volume switches, tutorial routing, event stories, popups and tips. The first two tests call
 * plain functions, while the others run a simulated game through the `game` fixture, which
 * presses, taps and lets time pass. A typical test builds a view on a layer, lets the game settle,
 * then reads back texts, images, node bounds, saved texts or the server's balance. Settling or
 * waiting comes before the check wherever the view needs frames to appear or close. Layout tests
 * compare bounds between nodes, so most of their expectations are relations and not fixed
 * coordinates.
 */
#include "core/game_state.hpp"
#include "core/layers.hpp"
#include "core/music_player.hpp"
#include "core/saved_files.hpp"
#include "core/scene_manager.hpp"
#include "core/settings.hpp"
#include "old/common/battle_stamps.hpp"
#include "old/common/data/earlier_state.hpp"
#include "old/common/frame/tutorial_router.hpp"
#include "old/common/global_views/option_window.hpp"
#include "old/common/global_views/tips_balloon.hpp"
#include "old/common/lateral_scroller.hpp"
#include "tests/old/common/earlier_game.hpp"
#include "toolkit/button.hpp"
#include "toolkit/item_info.hpp"
#include "toolkit/message.hpp"
#include "toolkit/press.hpp"

namespace torva::old {
namespace {

using testing::Contains;
using testing::HasSubstr;

TEST(LateralScroll, AReleasedDragGlidesAndSlowsToAStop) {
    // The same state object goes into each frame, since the glide's speed has to carry over
    // between calls while x is passed by value.
    LateralScroll state{.delta = {-10, 0}, .xTop = 0, .xDown = -1000};
    double x = 0;
    std::vector<double> steps;
    for (int frame = 0; frame < 60; ++frame) {
        const double before = x;
        x = glideFrame(state, x);
        // Frames that leave x where it was are not recorded, so the size of `steps` is the number
        // of frames that the glide lasted.
        if (x != before) steps.push_back(before - x);
    }
    // Each step is 0.9 of the one before, so step k is 10 × 0.9^k. The 38th step is still about
    // 0.20 and the next would be about 0.18, so the glide ends between those speeds. The whole way
    // is about 98, far from the limit of -1000, so it is the slowing and not the limit that stops
    // it.
    ASSERT_EQ(steps.size(), 38u);
    EXPECT_DOUBLE_EQ(steps[0], 10);
    EXPECT_DOUBLE_EQ(steps[1], 9);
    EXPECT_NEAR(steps[2], 8.1, 1e-9);
    // The glide and a content right of the largest x both end at the limits.
    LateralScroll fast{.delta = {-50, 0}, .xTop = 0, .xDown = -100};
    double y = 0;
    for (int frame = 0; frame < 60; ++frame)
        y = glideFrame(fast, y);
    // At 50 a frame x goes 0, -50, -95, and the next step of 40.5 would reach -135.5, so the lower
    // limit holds it at exactly -100.
    EXPECT_EQ(y, -100);
    // `xTop` is the largest x allowed and `xDown` the smallest, so 30 is pulled back to 0.
    EXPECT_EQ(clampLateral(fast, 30), 0);
}

TEST(WaveBanner, NamesTheLastWaveFinal) {
    // With one argument the last wave is 3. The match is by equality: wave 4 gets its number again
    // and is not taken as final.
    EXPECT_EQ(waveLabel(3), "FINAL WAVE");
    EXPECT_EQ(waveLabel(4), "WAVE 4");
    EXPECT_EQ(waveLabel(5, 5), "FINAL WAVE");
    EXPECT_EQ(stampNames().size(), 29u);
    EXPECT_EQ(stampNames()[5], "chara01");
}

class SmallViews : public EarlierGame {};

TEST_F(SmallViews, StampsReachTheCallerOnceAPauseAndThePickerToggles) {
    std::vector<std::string> sent;
    // The callback receives the stamp's name, and `sent` collects the names in the order in which
    // they got through.
    const Image button = newStampButton(layers().now_front, [&](const std::string& name) { sent.push_back(name); });
    game.press(button);
    ASSERT_TRUE(stampWindowOpen());
    const Node yoro = game.findName("yoro");
    ASSERT_TRUE(yoro.alive()) << testing::PrintToString(game.images());
    // The second tap follows at once and is swallowed: `sent` ends with one "yoro". After the game
    // settles, the next stamp goes out again.
    game.tap(yoro);
    game.tap(yoro);
    game.settle();
    game.tap(game.findName("thanks"));
    game.settle();
    EXPECT_EQ(sent, (std::vector<std::string>{"yoro", "thanks"}));
    // While this flag is set a stamp that is pressed is not sent, so the count stays at 2.
    moveTransFlag() = true;
    game.press(game.findName("yoro"));
    EXPECT_EQ(sent.size(), 2u);
    moveTransFlag() = false;
    // The start of a wave closes the stamp window, which was still open from the first press of
    // the button.
    waveStartEffect(3);
    game.settle();
    EXPECT_FALSE(stampWindowOpen());
    EXPECT_EQ(button.x(), 300);
    // An empty name or a missing position gives a node that is not alive, so callers can test the
    // result instead of checking their input first.
    EXPECT_FALSE(drawStamp(layers().now_front, Point{1, 2}, "").alive());
    EXPECT_FALSE(drawStamp(layers().now_front, std::nullopt, "yoro").alive());
}

TEST_F(SmallViews, TheOptionSwitchesTurnTheVolumesAndSaveThem) {
    // A volume between the ends still counts as switched on, which is why two "ON" texts are
    // expected below.
    bgm().volume = 0.5;
    makeOptionWindow();
    game.settle();
    ASSERT_TRUE(game.shows("BGM"));
    const std::vector<std::string> texts = game.texts();
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "ON"), 2);
    const Point music{210, 210}; // the music's switch, 50 right of the popup's centre and 20 above it
    game.press(music);
    EXPECT_EQ(bgm().volume, 0);
    EXPECT_EQ(loadSavedText("bgmVol"), "0");
    EXPECT_TRUE(game.shows("OFF"));
    // Switching on again gives the full volume of 1; the 0.5 from before the switch is not
    // restored.
    game.press(music);
    EXPECT_EQ(bgm().volume, 1);
    EXPECT_EQ(loadSavedText("bgmVol"), "1");
}

TEST_F(SmallViews, TheRouterSwitchesByProgressAndTheMapOnlyOnce) {
    earlier().PLAYERSTORY = 1300;
    // In `Param` mode the router answers with display flags. Progress 1300 turns the three of them
    // off, while 1500 gives the default set.
    EXPECT_EQ(checkTutorial(layers().now_front, {}, RouterMode::Param), (TutorialDisplay{false, false, false}));
    earlier().PLAYERSTORY = 1500;
    EXPECT_EQ(checkTutorial(layers().now_front, {}, RouterMode::Param), TutorialDisplay{});
    checkTutorial(layers().now_front);
    EXPECT_EQ(routerLastScene(), "mode_map");
    game.settle();
    const std::string first = game.scene();
    // The probe scene is registered under a second name, so that staying on it can be told apart
    // from having been sent to the map.
    gm().add<EarlierProbe>("old.probe2");
    game.open("old.probe2");
    earlier().PLAYERSTORY = 1500; // the stage hub, which the map name opens, took the account's own story
    checkTutorial(layers().now_front);
    game.settle();
    // The map was the router's last target already, so asking again at the same progress leaves
    // the current scene alone.
    EXPECT_EQ(game.scene(), "old.probe2");
    // Progress 2000 replaces the remembered target. Without this step the call at 1400 would prove
    // nothing, because "mode_map" would still be remembered from before.
    earlier().PLAYERSTORY = 2000;
    checkTutorial(layers().now_front);
    EXPECT_TRUE(routerLastScene().empty() || routerLastScene() == "mode_title_name");
    earlier().PLAYERSTORY = 1400;
    checkTutorial(layers().now_front);
    EXPECT_EQ(routerLastScene(), "mode_map");
    (void)first;
}

TEST_F(SmallViews, TheRecheckTellsWhatCameAndEventStoriesPlayOnce) {
    EXPECT_EQ(recheckMessage(30), "未受け取り分のジェイルを受け取りました\nジェイル ＋30");
    // The uncredited 30 is written straight into the server's account, as if a payment had come in
    // that the game had not yet been told of.
    game.server().editAccount(
        aid(), [](Record& document) { document.child("features").child("gemshop").set("uncredited", 30); });
    ipaRecheck(layers().now_front);
    game.settle();
    EXPECT_THAT(game.requests(), Contains("gemshop.php t@recheck&mid@" + std::to_string(aid()) + "&device@android"));
    EXPECT_TRUE(game.shows("ジェイル ＋30"));
    // The account starts with 30,000 of this item, and the recheck adds the 30 on the server too,
    // not just in the message.
    EXPECT_EQ(held(10002), 30'000 + 30);

    int ends = 0;
    // Seen events are kept as names in brackets within one saved text.
    dataSaveSys("eventAdvCheck", "[winterEvent]");
    checkExistEventADV(layers().now_front, "winterEvent", [&] { ++ends; });
    checkExistEventADV(layers().now_front, "noSuchEvent", [&] { ++ends; });
    // The end callback runs for a story already seen and for a name with no story, so a caller
    // that waits for it can go on in both cases. It has run by the time the call returns, as
    // nothing settles in between.
    EXPECT_EQ(ends, 2);
    // The unknown event was not added to the list of seen ones.
    EXPECT_EQ(loadSavedText("eventAdvCheck"), "[winterEvent]");
}

/// The toolkit's message, its short touch cover and its item popup stand on the portrait screen, not the landscape's.
TEST_F(EarlierGame, TheToolkitsWindowsCoverAndCentreOnThePortraitScreen) {
    // Left and top keep their defaults; the portrait size gives the far edges.
    const Bounds portrait{.right = screen::portrait.width, .bottom = screen::portrait.height};
    const auto within = [&](Node node) {
        const Bounds whole = node.contentBounds();
        return whole.left >= portrait.left && whole.right <= portrait.right && whole.top >= portrait.top &&
               whole.bottom <= portrait.bottom;
    };
    int presses = 0;
    const Point low{160, 460}; // the bottom menu's row
    (void)makeRectButton(layers().now_front, "下").at(low).onPress([&] { ++presses; });

    makeMessage(Owner::application(), {{.text = "メッセージを送信しました"}});
    game.settle();
    EXPECT_TRUE(within(game.findText("メッセージを送信しました")));
    // The button lies under the message's backdrop, which has to reach down to this row to catch
    // the tap.
    game.tap(low);
    game.settle();
    EXPECT_EQ(presses, 0) << "the message's backdrop lets a tap through at the bottom";
    game.tap("メッセージを送信しました");
    game.settle();

    // The cover works from the moment of the call, so the tap comes with no settling in between.
    // Half a second later it is gone and the same spot answers again.
    setTouchOffRect();
    game.tap(low);
    EXPECT_EQ(presses, 0) << "the short cover after a press lets a tap through at the bottom";
    game.wait(500);
    game.press(low);
    EXPECT_EQ(presses, 1);

    const ItemInfoPopup info = itemInfo({}, Record(10001));
    game.settle();
    ASSERT_TRUE(info.alive());
    EXPECT_TRUE(within(info.window()));
    EXPECT_DOUBLE_EQ(info.window().contentBounds().center().x, screen::portrait.width / 2);
}

/// The pictures of that file under the group, in drawing order.
std::vector<Node> picturesIn(Group group, std::string_view path) {
    std::vector<Node> found;
    for (const Node& child : group.children()) {
        // A child is taken before what lies inside it, and siblings keep their order, so an index
        // into the result follows the drawing order. The tests rely on this when they use
        // `plates[0]` for the first status.
        if (Sprite(child.id()).path() == path) found.push_back(child);
        if (const Group inner = asGroup(child); inner.alive())
            for (const Node& deeper : picturesIn(inner, path))
                found.push_back(deeper);
    }
    return found;
}

/// An earlier piece names its statuses by the earlier kinds, "crit_dam" among them, which the live vocabulary lacks.
TEST_F(SmallViews, APiecesStatusesStandEachWithItsNameOnItsOwnPlateInsideTheWindow) {
    // The item and its equipment data are put into the master tables under the same number that
    // the piece carries, since the popup is opened by that number.
    DB_MASTER_DATA().child("item_master").set("80002", Record::parse(R"({"no": 80002, "name": "主砲", "type": 8})"));
    DB_MASTER_DATA().child("equip_master").set("80002", Record::parse(R"({"type": 1, "type_role": [1, 2]})"));
    const Record piece =
        Record::parse(R"({"no": 80002, "status": [{"type": "atk", "val": 55}, {"type": "crit_dam", "val": 10}]})");
    const ItemInfoPopup info = itemInfo({}, Record(80002), {.equipData = piece});
    game.settle();
    ASSERT_TRUE(info.alive());
    const std::vector<Node> plates = picturesIn(info, "image/ui/equip/card_equipinfobg_1.png");
    // The piece has two statuses, yet four plates are drawn: empty rows keep their plate.
    ASSERT_EQ(plates.size(), 4u);
    const Bounds window = info.window().contentBounds();
    for (const Node& plate : plates) {
        EXPECT_GE(plate.contentBounds().left, window.left);
        EXPECT_LE(plate.contentBounds().right, window.right) << "a status row runs past the window's edge";
    }
    EXPECT_FALSE(plates[0].contentBounds().overlaps(plates[1].contentBounds()));

    // Gives the index of each plate that holds the node's centre. Comparing with a list of one
    // index therefore proves both that the node is on that plate and that it is on no other.
    const auto onPlate = [&](const Node& shown) {
        std::vector<int> under;
        for (int k = 0; k < 4; ++k)
            if (plates[k].contentBounds().contains(shown.contentBounds().center())) under.push_back(k);
        return under;
    };
    const Node atk = game.findText("砲撃"), crit = game.findText("Cri力");
    ASSERT_TRUE(atk.alive());
    ASSERT_TRUE(crit.alive()) << "the earlier kind's name";
    EXPECT_EQ(onPlate(atk), std::vector{0});
    EXPECT_EQ(onPlate(crit), std::vector{1});
    // 55 on the first plate alone, not under the second; 10 on the second.
    for (const auto& [digit, plate] :
         {std::pair{"image/font/d_5.png", 0}, {"image/font/d_1.png", 1}, {"image/font/d_0.png", 1}}) {
        const std::vector<Node> shown = picturesIn(info, digit);
        // With no picture found the loop below would check nothing and pass, so an empty result
        // has to stop the test here.
        ASSERT_FALSE(shown.empty()) << digit;
        for (const Node& one : shown)
            EXPECT_EQ(onPlate(one), std::vector{plate}) << digit;
    }
}

/// A piece's figures read: their digits stand nearly as tall as the status's name, one beside the other, between the
/// name and the bonus that the unit would add, all on the status's plate.
TEST_F(SmallViews, APiecesFiguresReadBetweenTheirNamesAndTheirBonuses) {
    DB_MASTER_DATA().child("item_master").set("80002", Record::parse(R"({"no": 80002, "name": "主砲", "type": 8})"));
    DB_MASTER_DATA().child("equip_master").set("80002", Record::parse(R"({"type": 1, "type_role": [1, 2]})"));
    // The bonus shown is `power_val` less `val`: 248 - 165 = 83 for the first status and 45 - 30 =
    // 15 for the second.
    const Record piece = Record::parse(R"({"no": 80002, "status": [{"type": "atk", "val": 165, "power_val": 248},
                                                                    {"type": "crit_dam", "val": 30, "power_val": 45}]})");
    const ItemInfoPopup info = itemInfo({}, Record(80002), {.equipData = piece, .statusUp = true});
    game.settle();
    ASSERT_TRUE(info.alive());
    const std::vector<Node> plates = picturesIn(info, "image/ui/equip/card_equipinfobg_1.png");
    ASSERT_EQ(plates.size(), 4u);
    // Collected digit by digit from 0 to 9 over the whole popup, so this list is not in reading
    // order. Each row picks out its own digits by plate and sorts them by their left edge.
    std::vector<Node> digits;
    for (char digit = '0'; digit <= '9'; ++digit)
        for (const Node& shown : picturesIn(info, std::string("image/font/d_") + digit + ".png"))
            digits.push_back(shown);
    const struct {
        const char* name;
        const char* gain;
        std::size_t digits;
        int plate;
    } rows[] = {{"砲撃", "(+83)", 3, 0}, {"Cri力", "(+15)", 2, 1}};
    for (const auto& row : rows) {
        const Bounds plate = plates[row.plate].contentBounds();
        const Bounds name = game.findText(row.name).contentBounds();
        const Bounds gain = game.findText(row.gain).contentBounds();
        std::vector<Bounds> figure;
        for (const Node& digit : digits)
            if (plate.contains(digit.contentBounds().center())) figure.push_back(digit.contentBounds());
        // 165 needs three digit pictures and 30 needs two. A missing digit, or one that slipped to
        // another plate, shows up as a wrong count, and the assertion also guards the `front()`
        // and `back()` calls below.
        ASSERT_EQ(figure.size(), row.digits) << row.name;
        std::ranges::sort(figure, {}, &Bounds::left);
        EXPECT_LE(name.right, figure.front().left) << row.name;
        EXPECT_LE(figure.back().right, gain.left) << row.name;
        EXPECT_LE(gain.right, plate.right) << row.name;
        for (std::size_t k = 0; k < figure.size(); ++k) {
            // A digit may be smaller than the name, but not below six tenths of its height.
            EXPECT_GE(figure[k].height(), 0.6 * name.height()) << row.name << " digit " << k;
            if (k > 0) {
                // Neighbouring digits may overlap by up to one unit, which leaves room for
                // rounding and tight spacing.
                EXPECT_LE(figure[k - 1].right, figure[k].left + 1) << row.name << " digit " << k;
            }
        }
    }
}

TEST_F(SmallViews, TipsTurnEveryThreeAndAHalfSeconds) {
    makeTips(layers().now_front, Record::list({"一", "二", "三"}));
    // This head start puts each later check 100 ms after a turn: the tips change at 3500, 7000 and
    // 10500, and the checks fall at 3600, 7100 and 10600. The last one shows that the list starts
    // over.
    game.wait(100);
    EXPECT_TRUE(game.shows("一"));
    game.wait(3500);
    EXPECT_TRUE(game.shows("二"));
    game.wait(3500);
    EXPECT_TRUE(game.shows("三"));
    game.wait(3500);
    EXPECT_TRUE(game.shows("一"));
    // An empty list gives a hidden balloon and also takes away the one before, whose first tip was
    // still showing.
    const TipsBalloon empty = makeTips(layers().now_front, Record::list());
    EXPECT_FALSE(empty.visible());
    EXPECT_FALSE(game.shows("一"));
    // A value that is no list is shown as a single tip.
    const TipsBalloon number = makeTips(layers().now_front, 42);
    EXPECT_TRUE(game.shows("42"));
    (void)number;
}

TEST_F(SmallViews, TheTipsBalloonOverlapsItsNavigatorsTopAndTheNavigatorStandsOnTheFooter) {
    makeTips(layers().now_front, Record::list({"出撃前に装備を確認しよう。"}));
    game.wait(1000);
    const Bounds balloon = game.findImage("image/ui/home/tipsbg.png").contentBounds();
    // The navigator's picture is found by its folder, so the test does not depend on which one is
    // shown.
    std::string frame;
    for (const std::string& path : game.images())
        if (path.starts_with("image/navi/tips/")) frame = path;
    ASSERT_FALSE(frame.empty());
    const Bounds navigator = game.findImage(frame).contentBounds();
    // y grows downwards, so a positive difference means that the balloon reaches 20 below the
    // navigator's top edge.
    EXPECT_NEAR(balloon.bottom - navigator.top, 20, 0.5);
    EXPECT_NEAR(navigator.bottom, screen::size().height - setting().FOOTER_HEIGHT, 0.5);
    EXPECT_NEAR(balloon.right, screen::size().width - 2, 0.5);
}

} // namespace
} // namespace torva::old
