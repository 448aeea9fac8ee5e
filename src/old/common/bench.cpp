/*
 * Builds a page of buttons that open sample windows and the earlier scenes by hand. `install`
 * registers the scene in a sandbox build, `add` collects the exhibits, and the scene's `init`
 * turns both exhibits and scene names into rows, so an exhibit needs to be added before the page
 * is built to get one. The registry is shared for the whole run and also holds the page shown
 * last, on which `showBackdrop` puts its picture. `showPage` offers a list of its caller's in a
 * popup instead.
 */
#include "old/common/bench.hpp"

#include "core/scene_manager.hpp"
#include "core/settings.hpp"
#include "old/common/data/earlier_state.hpp"
#include "old/common/frame/bottom_menu.hpp"
#include "old/common/frame/frame.hpp"
#include "old/common/frame/head_bar.hpp"
#include "old/common/frame/popup.hpp"
#include "platform/clock.hpp"
#include "toolkit/back_button.hpp"
#include "toolkit/button.hpp"
#include "toolkit/dialog.hpp"
#include "toolkit/image.hpp"
#include "toolkit/label.hpp"
#include "toolkit/popup.hpp"
#include "toolkit/press.hpp"
#include "toolkit/scroll_view.hpp"
#include "toolkit/toast.hpp"

#include <algorithm>
#include <fmt/format.h>
#include <memory>

namespace torva::old::bench {
namespace {

constexpr Color ground = rgb(16, 22, 33);
constexpr Color plate = rgb(42, 58, 82);
constexpr Color scenePlate = rgb(30, 84, 104);
constexpr Color hint = rgb(160, 176, 196);

constexpr std::string_view earlierHome = "old.mode_home";

constexpr double top = 60;
constexpr Size button{280, 32};
constexpr double rowStep = 38;

// `init` overwrites the page at each showing. The handle can outlast the scene, so it is tested
// with `alive` before something is put on it.
struct Registry {
    std::vector<Exhibit> exhibits;
    /// The page of the bench that shows now, which the backdrops stand on.
    Group page;
};

constexpr double backdropCheckMs = 100;
constexpr double backdropWaitMs = 5000;

/// What every earlier window stands on, in the screen's portrait shape: a popup over the blurred screen, a toast and
/// a modal question.
void checkScreen(Owner bench) {
    const Popup popup = makePopupWindow({.width = 260, .height = 220});
    const Size shape = screen::size();
    newText(popup, fmt::format("画面 {}×{}", shape.width, shape.height), {.size = 12, .color = white}).at(0, -70);
    const RectButtonStyle style{.width = 180, .height = 32, .fill = plate, .size = 11};
    makeRectButton(popup, "トースト", style).at(0, -20).onPress([] { makeNotice("トーストの見本"); });
    // The question takes the bench as its owner, which is why the owner is passed in; the toast
    // needs none.
    makeRectButton(popup, "確認ウィンドウ", style).at(0, 25).onPress([bench] {
        confirm(bench, "確認ウィンドウの見本です", [] { makeNotice("はい"); });
    });
}

/// The portrait page: a heading, the way back to the live title, and one list of windows and then scenes.
class BenchScene : public Scene {
public:
    void init(const Record&) override {
        const Size page = screen::portrait;
        perRun<Registry>().page = root();
        // The earlier home's bars outlive its switch; over the bench they would hide its heading and its last rows.
        removeHeadBar();
        removeBottomMenu();
        newRect(root(), page.width, page.height).at(page.width / 2, page.height / 2).filled(ground);
        // Back where the player came from: the earlier home once the earlier account is logged in, else the title.
        const Image back = setBackButton(root(), [] {
                               if (earlier().AID)
                                   gm().setView(earlierHome);
                               else
                                   gm().setLiveView("mode_title");
                           }).named("back");
        newLabel(root(), "旧世代ベンチ", 16, rightOf(back, 8));
        newLabel(root(), "ウィンドウは見本のデータで開く", 10, {12, top - 14}, hint);

        const Group host = newGroup(root());
        const Group rows = newGroup(host).at(page.width / 2, top + 5);
        // One counter runs through both loops, so the scenes follow directly below the exhibits.
        // The first button's centre is at 0 + 16 and the second's at 38 + 16 = 54, counted from
        // the top of the rows.
        int row = 0;
        const auto addRow = [&](std::string_view caption, Color fill, Action action) {
            makeRectButton(rows, caption, {.width = button.width, .height = button.height, .fill = fill, .size = 11})
                .onPress(std::move(action))
                .at(0, rowStep * row++ + button.height / 2);
        };
        // The opener is copied into the row, so an `add` that replaces it later takes effect only
        // when the page is built again.
        for (const Exhibit& exhibit : exhibits())
            addRow(exhibit.caption, plate, [this, open = exhibit.open] { open(*this); });
        // The bench carries the same prefix as the scenes it lists, so it has to leave itself out.
        for (const std::string& scene : gm().names(SceneManager::earlierPrefix))
            if (scene != benchScene) addRow(scene, scenePlate, [scene] { gm().setView(scene); });
        // Still 0 only when neither loop has added a row.
        if (row == 0) newLabel(root(), "このビルドに旧世代の画面はありません", 11, {20, top + 30}, hint);
        sc::set({.group = rows,
                 .maskGroup = host,
                 .controlRect = {page.width / 2, top, page.width, page.height - top},
                 .scroll = scrollbar::thin()});
    }
};

} // namespace

// The caption is the key. A known caption keeps its place in the list and gets the new opener, so
// registering twice makes no second row.
void add(std::string_view caption, Opener open) {
    std::vector<Exhibit>& list = perRun<Registry>().exhibits;
    const auto same = std::find_if(list.begin(), list.end(), [&](const Exhibit& e) { return e.caption == caption; });
    if (same != list.end())
        same->open = std::move(open);
    else
        list.push_back({std::string(caption), std::move(open)});
}

void showBackdrop(std::string_view picture, std::function<bool()> open) {
    const Group page = perRun<Registry>().page;
    // Without a living page there is nothing to stand on, and `open` is never asked.
    if (!page.alive()) return;
    const Size shape = screen::size();
    const Image art = setImage(page, picture).at(shape.width / 2, shape.height / 2);
    // The larger ratio makes the picture cover the whole screen, with the excess running over the
    // edges. On a screen of 320×480 a picture of 640×640 gives 0.5 and 0.75, so it is drawn
    // 480×480. The lower bound of 1 keeps a picture without a size from dividing by zero.
    art.setScale(std::max(shape.width / std::max(1.0, art.width()), shape.height / std::max(1.0, art.height())));
    touchOff(art);
    // Held by shared pointers, so the values last from one check to the next and copies of the
    // callback count together.
    auto seen = std::make_shared<bool>(false);
    auto waited = std::make_shared<double>(0);
    every(art, backdropCheckMs, [art, open = std::move(open), seen, waited] {
        *waited += backdropCheckMs;
        // The window may need a while to appear, so a false answer counts as closed only once a
        // true one has been seen. A window that never opens loses its backdrop at the 50th check,
        // after 5000 ms; one that is open may stay longer than that.
        if (open())
            *seen = true;
        else if (*seen || *waited >= backdropWaitMs)
            art.remove();
    });
}

Group page() {
    return perRun<Registry>().page;
}

const std::vector<Exhibit>& exhibits() {
    return perRun<Registry>().exhibits;
}

void install() {
    // The sandbox test is made here alone; a direct call of `addScene` registers the bench in any
    // build.
    if (!setting().sandbox) return;
    addScene();
}

void addScene() {
    // A repeated call changes nothing: the scene is added only when unknown, and `add` replaces
    // its own entry.
    if (!gm().knows(benchScene)) gm().add<BenchScene>(benchScene);
    add("画面の確認", checkScreen);
}

void showPage(Owner bench, const std::vector<Exhibit>& exhibits) {
    const Popup popup = makePopupWindow({.height = 420, .closeMode = CloseMode::CornerButton});
    const Group host = newGroup(popup);
    const Group rows = newGroup(host).at(0, -185);
    int row = 0;
    for (const Exhibit& exhibit : exhibits)
        makeRectButton(rows, exhibit.caption, {.width = 250, .height = 30, .fill = rgb(42, 58, 82), .size = 11})
            .at(0, 36.0 * row++ + 15)
            .onPress([bench, popup, open = exhibit.open] {
                // The list goes first, so the window opens without it underneath. The opener was
                // copied into the press, as the caller's list may be gone by then.
                popup.remove();
                open(bench);
            });
    sc::set({.group = rows, .maskGroup = host, .controlRect = {0, -190, 280, 380}, .scroll = scrollbar::thin()});
}

} // namespace torva::old::bench
