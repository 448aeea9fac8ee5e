/*
 * Draws the arena lobby's info panel and the two buttons that switch its grade. The panel is built
 * from the top down around its middle, and pieces of text on one line are chained, each placed
 * from the measured right end of the one before. Both buttons share one action, which either shows
 * the lobby's refusal or opens the arena again with the other grade's post data.
 */
#include "scenes/battle/arena/info_panel.hpp"

#include "core/scene_manager.hpp"
#include "core/units.hpp"
#include "platform/tween.hpp"
#include "toolkit/image.hpp"
#include "toolkit/label.hpp"
#include "toolkit/motion.hpp"
#include "toolkit/press.hpp"
#include "toolkit/tabs.hpp"
#include "toolkit/toast.hpp"

namespace torva::battle {
namespace {

constexpr Size panelSize{230, 100};
constexpr double leftEdge = -105;
constexpr Color cyan{0.3, 1, 1};
constexpr Color quiet = grey(0.8);

void drawPlate(Group panel, const ArenaLobby& lobby) {
    newRect(panel, panelSize.width, panelSize.height).filled(black.withAlpha(0.7));
    newLabel(panel, lobby.grade.title, 16, {leftEdge, -36});

    // The four bars share the plate's bottom right corner and are drawn widest first, so each
    // later one covers the right part of those before. What stays visible from left to right is
    // 70, 75, 15 and 70 wide. The order must stay descending, and tierColors() has to give at
    // least four colours.
    const std::array widths{panelSize.width, 160.0, 85.0, 70.0};
    const auto colors = lobby.tierColors();
    for (std::size_t i = 0; i < widths.size(); ++i)
        newRect(panel, widths[i], 3)
            .anchored(anchor::bottomRight)
            .at(panelSize.width / 2, panelSize.height / 2)
            .filled(colors[i]);
}

void drawRank(Group panel, const ArenaLobby& lobby) {
    const Text rank = newLabel(panel, lobby.rankText(), 28, {leftEdge, -7}).fitWidth(56);
    // Placed after fitWidth() has been applied to the rank, so the unit follows the width that is
    // really shown.
    const Text unit = newLabel(panel, "位", 12, rightOf(rank, 2) + Point{0, 5});
    newLabel(panel, lobby.reply["my_rank_master"]["name"].text(), 14, rightOf(unit, 8), lobby.tierColors()[1])
        .fitWidth(80);
}

/// A strip under the plate; gives the point where its value begins.
Point addStrip(Group panel, std::string_view label, double y) {
    setImage(panel, "image/ui/Arena_line.png").at(0, y).sized(panelSize.width + 40, 24);
    newLabel(panel, label, 11, {leftEdge, y}, cyan);
    // Both strips begin their values at x -50, which keeps the points and the win record in one
    // column.
    return {leftEdge + 55, y};
}

void drawPoints(Group panel, const Record& user, const Record& addRate) {
    const Text points = newLabel(panel, user["rate"].text("0"), 17, addStrip(panel, "ポイント", 68)).fitWidth(120);
    const Text unit = newLabel(panel, " pt", 11, rightOf(points) + Point{0, 2});
    // The gain is drawn only when the caller passes one; it then bobs by 3 to draw the eye.
    if (addRate.present()) {
        const Text gained = newLabel(panel, "+" + addRate.text(), 13, rightOf(unit, 6), rgb(255, 214, 90));
        repeatMotionB(gained, 1000, {.y = gained.y() - 3});
    }
    // Stands at y 88, between the points strip at 68 and the record strip at 109.
    if (const Record next = user["next_point_text"]; next.present())
        newText(panel, next.text(), {.size = 10, .outline = outlineFull}).at(0, 88).fitWidth(panelSize.width);
}

void drawRecord(Group panel, const Record& user) {
    Point pen = addStrip(panel, "勝率", 109);
    // Holds the pen by reference: each piece is written at the pen and moves it 3 past its own
    // end, so the calls below must stay in reading order.
    const auto write = [&](std::string_view text, double size) { pen = rightOf(newLabel(panel, text, size, pen), 3); };
    write(user["win_count"].text("0"), 17);
    write("勝", 11);
    write("/", 11);
    write(user["lose_count"].text("0"), 17);
    write("敗", 11);
}

void drawTerms(Group panel, const ArenaLobby& lobby) {
    newLabel(panel, lobby.periodText(), 10, {leftEdge, 20}, quiet);
    const Text label = newLabel(panel, "出撃報酬:", 10, {leftEdge, 36}, quiet);
    const Image icon = setImage(panel, itemIconPath(lobby.grade.sortieRewardItem)).sized(15, 15);
    // The icon gets its place inside this call, before its right end is measured for the count.
    newLabel(panel, "1", 10, rightOf(icon.at(rightOf(label, 11)), 3));
}

} // namespace

void drawArenaInfo(Group panel, const ArenaLobby& lobby, const Record& addRate) {
    // The plate comes first, since what is drawn later lies over it.
    drawPlate(panel, lobby);
    drawRank(panel, lobby);
    drawPoints(panel, lobby.user(), addRate);
    drawRecord(panel, lobby.user());
    drawTerms(panel, lobby);
}

void addGradeSwitches(Group panel, const ArenaLobby& lobby) {
    // Copies the lobby, because the press comes after this function has returned.
    const auto switchGrade = [lobby] {
        if (const auto refusal = lobby.switchRefusal())
            makeNotice(*refusal);
        else
            gm().setView("mode_arena", lobby.grade.other().post());
    };

    constexpr Point place{84, 16};
    const Image round = setImage(panel, "image/ui/Arena_change.png").at(place);
    Push(round, switchGrade);
    newText(panel, "等級変更", {.size = 9, .color = cyan}).at(place.x, place.y - 23);
    // The button looks different when the switch is barred but still takes the press, so that the
    // player is told why.
    if (lobby.advancedClosed() || lobby.unqualified()) round.changeEffect();
    // The condition for opening is shown only to a player who falls short of it; while the
    // advanced grade is closed to all, it is left out.
    if (!lobby.advancedClosed() && lobby.unqualified())
        newText(panel, lobby.user()["advanced_open_text"].text(), {.size = 8, .color = quiet})
            .anchored(anchor::right)
            .at(112, place.y + 23)
            .fitWidth(110);
    if (lobby.reply["arena_batch"].isSet()) {
        const Image badge = setImage(panel, "image/ui/batch1.png").at(place + Point{16, -9});
        // The badge already stands at its final place, and the tween brings it in from 100 further
        // right.
        tween::from(badge, {.time = 300, .delay = 100, .x = badge.x() + 100, .easing = Easing::OutBack});
    }

    const Image corner = setImage(panel, lobby.grade.switchImage).anchored(anchor::topRight).at(111, -46);
    setHighlight(corner);
    Push(corner, switchGrade);
    tween::from(corner, {.time = 300, .delay = 100, .alpha = 0});
}

} // namespace torva::battle
