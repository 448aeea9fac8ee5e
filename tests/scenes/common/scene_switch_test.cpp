/*
 * Switches between small test scenes to check the fades and effects, the gate for maintenance and
 * new versions, and the retry of a refused load. Plain is a scene that shows a button at once,
 * while Loaded must first get a reply before its view is built. The text that each one shows
 * therefore tells whether the scene was reached and can be used.
 */
#include "core/gate.hpp"
#include "core/layers.hpp"
#include "core/request.hpp"
#include "platform/device.hpp"
#include "platform/tween.hpp"
#include "scenes/common/loading_scene.hpp"
#include "tests/support/game.hpp"
#include "toolkit/button.hpp"

namespace torva {
namespace {

using namespace testing;

constexpr int leaveReport = 104;

/// Cancels every tween as it starts, as several real scenes do.
class Plain : public Scene {
    void init(const Record&) override {
        // The switch is still fading when this runs, so a fade that could be cancelled here would
        // leave the screen covered.
        tween::cancelAll();
        const Button button = makeRectButton(root(), "押す").at(screen::center);
        button.onPress([button] { button.setText("押した"); });
    }
};

class Loaded : public LoadingScene {
    // The reply goes to endLoad(), and the view comes only after that. A refused or blocked load
    // thus leaves its text off the screen.
    void initFucn() override { send(*this, Request{leaveReport}.number("type", 1), endLoad()); }
    void initView() override { newText(root(), "表示").at(screen::center); }
};

TEST(SceneSwitch, ThePlainFadeFrameByFrame) {
    Game game;
    gm().add<Plain>("plain");
    ASSERT_TRUE(gm().setView("plain"));
    // One value per frame. The scene changes at frame 8, the middle one of the three that are
    // fully covered, so the exchange is not seen.
    const double opacities[] = {0, 0, .2, .4, .6, .8, 1, 1, 1, .8, .6, .4, .2, 0};
    for (int frame = 1; const double opacity : opacities) {
        game.step();
        EXPECT_NEAR(gm().fade().opacity(), opacity, 1e-6) << "frame " << frame;
        EXPECT_EQ(game.scene(), frame < 8 ? "blank" : "plain") << "frame " << frame;
        // The counter goes up here, after the messages above have used it. A switch asked for in
        // mid-fade is turned down and not queued.
        if (frame++ == 4) {
            EXPECT_FALSE(gm().setView("blank"));
        }
    }
    game.step();
    EXPECT_FALSE(gm().switching());
}

TEST(SceneSwitch, EveryEffectEndsOnAUsableScene) {
    Game game;
    gm().add<Plain>("plain");
    for (const char* effect :
         {"left", "right", "up", "down", "downup", "mosaic", "sfc", "radialWipe", "iris", "slash"}) {
        SCOPED_TRACE(effect);
        ASSERT_TRUE(gm().setView("plain", {}, effect));
        game.wait(4000);
        // Effects may move or fade the camera and have to put it back, or the new scene would
        // stand askew or dim.
        EXPECT_EQ(layers().camera.position(), Point{});
        EXPECT_EQ(layers().camera.alpha(), 1);
        game.press("押す");
        EXPECT_TRUE(game.shows("押した"));
        // Back to the other scene, so that the next effect again has a real change to make.
        game.open("blank");
    }
    EXPECT_THAT(game.missing(), IsEmpty());
}

TEST(Gate, MaintenanceAndANewVersionKeepTheViewFromBeingBuilt) {
    Game game;
    gm().add<Loaded>("loaded");
    game.setAppMaster("open_android", 0);
    game.setAppMaster("mainteMessage", "点検中です");
    game.open("loaded");
    EXPECT_TRUE(game.shows("点検中です"));
    EXPECT_FALSE(game.shows("表示"));

    game.setAppMaster("open_android", 1);
    game.setAppMaster("ver_android", "1.0.10");
    game.setAppMaster("url_android", "https://store.example/torva");
    game.open("loaded");
    EXPECT_FALSE(game.shows("表示"));
    game.press("更新");
    EXPECT_THAT(device::takeOpenedUrls(), ElementsAre("https://store.example/torva"));

    // The version setting from above still holds. A developer gets past it, and a label on the
    // screen says so.
    USER_DATA().set("developer", 1);
    game.open("loaded");
    EXPECT_TRUE(game.shows("表示"));
    EXPECT_TRUE(game.shows("【スーパーユーザー】"));
}

TEST(LoadingScene, ARefusedLoadCanBeTriedAgain) {
    Game game;
    gm().add<Loaded>("loaded");
    game.refuse(leaveReport, "混雑しています");
    game.open("loaded");
    EXPECT_TRUE(game.shows("混雑しています"));
    // The refusal was spent on the first request, so the retry sends a second one that succeeds
    // and the view is built.
    game.press("リトライ");
    EXPECT_TRUE(game.shows("表示"));
}

} // namespace
} // namespace torva
