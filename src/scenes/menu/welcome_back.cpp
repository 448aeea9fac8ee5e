/*
 * Plays the scene that greets a returning player with what was earned while away. `newHoutiEffect`
 * hides the front layer, builds everything under one root group and starts all parts at once;
 * their delays make the sequence, with the greeting first, then the team and its experience, then
 * the loot. A tap on the backdrop ends it through `close`, which brings the front layer back and
 * calls the caller's action.
 */
#include "scenes/menu/welcome_back.hpp"

#include "base/numbers.hpp"
#include "base/utf8.hpp"
#include "core/game_state.hpp"
#include "core/layers.hpp"
#include "platform/clock.hpp"
#include "platform/runtime.hpp"
#include "platform/tween.hpp"
#include "toolkit/digits.hpp"
#include "toolkit/figure.hpp"
#include "toolkit/icon.hpp"
#include "toolkit/label.hpp"
#include "toolkit/movieclip.hpp"
#include "toolkit/press.hpp"
#include "toolkit/toast.hpp"

#include <fmt/format.h>

namespace torva::menu {
namespace {

constexpr const char* resultTag = "resultEffectTimer";
constexpr const char* defaultGreeting = "おかえりなさいませ司令官\nご不在の間に\n以下の経験値と戦利品を\n獲得しました";
constexpr int defaultFavorite = 16;
// In milliseconds from the building of the backdrop. The loot panel only starts to open at 2000,
// so a lower value would let a tap cut the sequence short.
constexpr double closableAfter = 4000;
constexpr int lootColumns = 7;
constexpr double lootPitch = 40;
// One place for each member, from right to left in a zigzag. Its length also limits how many
// members are drawn.
constexpr Point formation[] = {{330, 134}, {276, 162}, {222, 134}, {168, 162}, {114, 134}, {60, 162}};

struct ShownWelcome {
    Group root;
};

// A missing or negative favourite is replaced by `defaultFavorite` in the user data itself, so
// later readers of `favorite_pid` find 16 as well.
int favorite() {
    if (USER_DATA()["favorite_pid"].integer(-1) < 0) USER_DATA().set("favorite_pid", defaultFavorite);
    return USER_DATA()["favorite_pid"].integer();
}

// Opens a node from a tenth of its own height. The start is a share of the present `yScale`,
// because a node that was sized need not have a scale of 1.
void unfold(Node node) {
    tween::from(node,
                {.time = 600, .delay = 600, .yScale = 0.1 * node.yScale(), .alpha = 0, .easing = Easing::OutExpo});
}

void addFavorite(Group layer) {
    // The number is padded to three digits, so favourite 16 asks for "016".
    const Group art = live2dDisplay(layer, fmt::format("{:03}", favorite()), true).at(462, 130).withScale(0.75);
    tween::from(
        art,
        {.time = 600, .delay = 400, .x = art.x() + 60, .scale = 0.9 * 0.75, .alpha = 0, .easing = Easing::OutExpo});
}

void addGreeting(Group root) {
    const Image bubble = setImage(root, "image/ui/home/serif.png").sized(208, 84).at(276, 56);
    unfold(bubble);
    const std::string own = _getMaster("role_info_master", favorite())["Login"].text();
    const std::string greeting = own.empty() ? defaultGreeting : own;
    const Text line = newParagraph(root, "", 11, bubble.position() - Point{90, 35}, 180);
    after(bubble, 1000, [=] {
        // Types the greeting one character every 30 ms, so 40 characters take 1.2 seconds. Both
        // the prefix and the number of runs count characters rather than bytes, which keeps
        // Japanese text whole. `typed` lives in the closure, hence `mutable`.
        every(
            bubble, 30, [=, typed = 0]() mutable { line.setText(utf8::prefix(greeting, ++typed)); },
            utf8::length(greeting));
    });
}

// Splits the minutes into hours and minutes: 135 reads "02:15". Hours do not wrap at a day, so
// 6000 reads "100:00".
void addTimePlate(Group root, int minutes) {
    const Group plate = newGroup(root).at(88, 30);
    setImage(plate, "image/ui/equip/card_equipinfobg_1.png").sized(148, 26);
    newText(plate, fmt::format("{:02}:{:02}の放置報酬", minutes / 60, minutes % 60), {.size = 13, .color = white})
        .fitWidth(138);
    unfold(plate);
}

void addTeamLine(Group root) {
    const Image line = setImage(root, "image/ui/team/formation_line.png").at(195, 200);
    const auto shimmer = [line] {
        tween::to(line, {.time = 1500, .effect = 30, .easing = Easing::ContinuousLoop, .tag = resultTag});
    };
    // The effect is put on only once the line has faded in; the repeating shimmer then animates it
    // every 2.5 seconds.
    tween::from(line, {.time = 250, .delay = 1500, .alpha = 0, .tag = resultTag, .onComplete = [line, shimmer] {
                           line.setEffect(effect::crystallize(1000));
                           every(line, 2500, shimmer);
                       }});
}

void showGain(Group member, double gain) {
    const Image icon = setImage(member, "image/ui/icon/fight_drop_exp.png").scaledBy(0.7).at(-13, 47);
    tween::from(icon, {.time = 300, .x = icon.x() - 5, .alpha = 0, .tag = resultTag});
    const Group digits = newGroup(member).at(3, 47);
    drawNumOld(digits, "+" + formatNumber(gain), {.align = Align::Right, .prefix = "+", .step = 5.7, .scale = 0.3});
    // `place` starts at 1, so the digits follow the icon one by one, at 50 ms, 100 ms, 150 ms and
    // so on.
    for (int place = 1; const Node digit : digits.children())
        tween::from(digit, {.time = 300, .delay = 50.0 * place++, .x = digit.x() + 5, .alpha = 0, .tag = resultTag});
}

void addMember(Group root, const Record& unit, int index) {
    const Group member = newGroup(root).at(formation[index]);
    newAnim(member, idleFramesOf(_getMaster("role_resource_master", unit["no"])["model"].text()))
        .withScale(-0.4, 0.4)
        .PlayFPS({.fps = 4});
    // `getexp` is the total after the reward and `exp` the one before: 1500 and 1200 show +300.
    const double gain = unit["getexp"].number() - unit["exp"].number();
    // Members arrive 50 ms apart, from 1600 ms for the first to 1850 ms for the sixth. The first
    // four slide in from the right, the others from the left, and each gain appears only when its
    // member stands in place.
    tween::from(member, {.time = 300,
                         .delay = 1600 + 50.0 * index,
                         .x = member.x() + (index < 4 ? 4 : -4),
                         .alpha = 0,
                         .tag = resultTag,
                         .onComplete = [member, gain] { showGain(member, gain); }});
}

void showLootIcons(Group panel, const std::vector<Record>& loot, double top) {
    for (int index = 0; index < std::ssize(loot); ++index) {
        const Record& entry = loot[index];
        const Icon icon = newIcon(panel, entry["no"], IconKind::Item).scaledBy(0.7);
        // Columns are counted from the middle one: index 9 is column 2 of row 1, so x is (2 - 3) *
        // 40 = -40 and y is `top` + 60. The integer division of 7 by 2 gives 3, which puts column
        // 3 at 0.
        icon.at((index % lootColumns - lootColumns / 2) * lootPitch, top + (index / lootColumns + 0.5) * lootPitch);
        tween::from(
            icon,
            {.time = 200, .delay = 200 + 30.0 * index, .scale = 0.8 * icon.xScale(), .alpha = 0, .tag = resultTag});
        onTapped(icon, [entry] {
            if (const Record item = _getMaster("item_master", entry["no"]); item.present())
                makeNotice(fmt::format("{} x{}", item["name"].text(), entry["add_qty"].text()));
        });
    }
}

void addLoot(Group root, const std::vector<Record>& loot) {
    if (loot.empty()) return;
    // Rounds up to whole rows and adds a margin of 10: 8 entries make (8 + 6) / 7 = 2 rows, 90
    // high. The 5 in the call of `showLootIcons` is the upper half of that margin.
    const double height = static_cast<double>((loot.size() + lootColumns - 1) / lootColumns) * lootPitch + 10;
    const Group panel = newGroup(root).at(195, 264);
    const Image middle = setImage(panel, "image/ui/idle_loot_middle.png");
    middle.sized(middle.getWidth(), height);
    setImage(panel, "image/ui/idle_loot_top.png").anchored(anchor::bottom).at(0, -height / 2);
    setImage(panel, "image/ui/idle_loot_bottom.png").anchored(anchor::top).at(0, height / 2);
    const Image header = setImage(panel, "image/ui/equip/card_equipinfobg_1.png").sized(80, 16).at(0, -height / 2 - 6);
    newText(panel, "戦利品", {.size = 11, .color = white}).at(header.position());
    tween::from(panel, {.time = 300, .delay = 2000, .yScale = 0.2, .alpha = 0, .tag = resultTag, .onComplete = [=] {
                            showLootIcons(panel, loot, 5 - height / 2);
                        }});
}

// The root is removed before `onEnd` runs, so the action may open something else without this
// scene still standing above it. An empty action is allowed.
void close(Group root, Action onEnd) {
    const auto finish = [root, onEnd = std::move(onEnd)] {
        root.remove();
        tween::to(layers().front_ui, {.time = 300, .alpha = 1});
        if (onEnd) onEnd();
    };
    tween::to(root, {.time = 150, .x = -15, .y = -25, .scale = 1.1, .alpha = 0, .onComplete = finish});
}

void addBackdrop(Group root, Action onEnd) {
    const Shape backdrop =
        newRect(root, screen::width, screen::height).at(screen::center).filled(grey(0.02)).withAlpha(0.8);
    backdrop.setHitTestable(true);
    tween::from(backdrop, {.time = 500, .alpha = 0});
    onTapped(backdrop,
             [root, onEnd = std::move(onEnd), opensAt = elapsedMs() + closableAfter, closed = false]() mutable {
                 // An early tap fails the time test before `closed` is touched, so it does not use
                 // up the one close. Afterwards `std::exchange` lets only the first tap through;
                 // more taps during the 150 ms fade would otherwise run `onEnd` again.
                 if (elapsedMs() >= opensAt && !std::exchange(closed, true)) close(root, onEnd);
             });
}

} // namespace

void newHoutiEffect(const Record& reward, Action onEnd) {
    tween::to(layers().front_ui, {.time = 300, .alpha = 0});
    // A reference into the per-run slot: the earlier welcome is removed and its place taken by the
    // new root. That earlier one goes without its `onEnd` being called.
    Group& root = perRun<ShownWelcome>().root;
    root.remove();
    root = newGroup(stage());
    tween::protect(root);

    addBackdrop(root, std::move(onEnd));
    // The layer is created at once, which fixes its place between the backdrop and the greeting,
    // though the character is added to it only 10 ms later.
    after(root, 10, [layer = newGroup(root)] { addFavorite(layer); });
    addGreeting(root);
    addTimePlate(root, reward["min"].integer());
    addTeamLine(root);
    const std::vector<Record> team = reward["team"].values();
    // Members beyond the six places of `formation` are left out; without the bound `addMember`
    // would read past the array.
    for (int index = 0; index < std::min(std::ssize(team), std::ssize(formation)); ++index)
        addMember(root, team[index], index);
    addLoot(root, reward["getItemas"].values());
}

} // namespace torva::menu
