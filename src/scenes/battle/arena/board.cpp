/*
 * Draws the arena lobby's ranking, reward and log pages into one shared group. Each page first
 * empties that group, then adds its captions, if it has any, and a scrolling list measured up from
 * the board's bottom edge. Pressing a caption calls the page's own show method again with the new
 * choice, so a page is rebuilt and never updated in place. The helpers above the class's methods
 * draw single rows around the row's middle.
 */
#include "scenes/battle/arena/board.hpp"

#include "core/game_state.hpp"
#include "core/text_table.hpp"
#include "core/units.hpp"
#include "toolkit/button.hpp"
#include "toolkit/icon.hpp"
#include "toolkit/label.hpp"
#include "toolkit/press.hpp"
#include "toolkit/scroll_view.hpp"

namespace torva::battle {
namespace {

constexpr double boardWidth = 250;
constexpr double boardHeight = 262;
constexpr double leftEdge = -115;
constexpr double rightEdge = 115;
constexpr Color accent = rgb(22, 128, 124);
constexpr Color gold = rgb(255, 214, 90);
constexpr Color quiet = grey(0.75);
constexpr int nowText = 2016;
constexpr int oldText = 2017;

// Anchored on its right, so `right` is where the text ends and longer text grows to the left.
Text newRightLabel(Group row, std::string_view text, double size, Point right, Color color = white) {
    return newLabel(row, text, size, right, color).anchored(anchor::right);
}

void drawStanding(Group row, const std::string& rank, const Record& name, const Record& points) {
    newRightLabel(row, rank + "位", 17, {-55, 0}, gold).fitWidth(60);
    newLabel(row, name.text(), 12, {-35, -8}).fitWidth(100);
    const Text mark = newLabel(row, "└", 11, {-30, 9}, quiet);
    newLabel(row, points.text("0") + "pt", 11, rightOf(mark, 3), quiet);
}

// A band with min 11 and ranking 20 reads "11位 ~ 20位"; one without min shows its ranking alone, as
// "1位".
std::string bandText(const Record& band) {
    const std::string last = band["ranking"].text() + "位";
    return band["min"].present() ? band["min"].text() + "位 ~ " + last : last;
}

/// An entry is [number, count, whether it is a booster, the icon's record].
void drawPromotionIcons(Group row, const std::vector<Record>& entries) {
    constexpr int perLine = 4;
    constexpr double step = 30;
    constexpr double firstX = rightEdge - step / 2;
    // Up to four icons stand on the row's middle line. With more, the first line moves up by 14
    // and the second down by 14.
    const double lift = std::ssize(entries) > perLine ? 14 : 0;
    for (int i = 0; i < std::ssize(entries); ++i) {
        const Record& entry = entries[i];
        const bool booster = entry[3].isSet();
        // The first line fills from the right edge leftwards, at x 100, 70, 40 and 10. The second
        // starts under its leftmost icon and runs back to the right: the fifth icon stands at x
        // 10, the sixth at 40. Eight icons fill both lines, and a ninth would pass the right edge
        // at x 130.
        const Point place = i < perLine ? Point{firstX - step * i, -lift}
                                        : Point{firstX - step * (perLine - 1) + step * (i - perLine), lift};
        // Fields count from 1 here. A booster is given a count of 0, whatever its entry says.
        newIcon(row, entry[1], booster ? IconKind::Fairy : IconKind::Item,
                {.record = entry[4], .count = booster ? 0 : entry[2].number(), .showInfo = true})
            .at(place)
            .scaledBy(0.6);
    }
}

void drawLogRow(Group row, const Record& battle) {
    newLabel(row, arenaTimeText(battle["battle_time"].integer64()), 9, {leftEdge, -17}, quiet);
    // Only a win field of 0 counts as lost; any other value is shown as WIN.
    const bool lost = battle["win"].is(0);
    newRightLabel(row, lost ? "LOSE" : "WIN", 15, {rightEdge, 6}, lost ? rgb(120, 170, 255) : gold);
    const auto drawSide = [row](const Record& name, const Record& points, double x) {
        newText(row, name.text(), {.size = 11, .color = white}).at(x, 0).fitWidth(70);
        newText(row, points.text() + "pt", {.size = 10, .color = quiet}).at(x, 15);
    };
    drawSide(battle["user_name"], battle["rate"], -80);
    newText(row, "VS", {.size = 12, .color = rgb(255, 130, 90)}).at(-27, 6);
    drawSide(battle["vs_user_name"], battle["vs_rate"], 26);
}

} // namespace

void ArenaBoard::showRanking(ArenaSeason season) {
    // The season's number serves as the caption's index and is cast back on a press, so the
    // captions must keep the order of ArenaSeason.
    beginPage({getTextData(nowText), getTextData(oldText)}, static_cast<int>(season),
              [this](int chosen) { showRanking(static_cast<ArenaSeason>(chosen)); });
    const bool now = season == ArenaSeason::Now;
    // Names the points field for the own line and the list alike, so both show the same season. It
    // points at a literal, so the row callback can copy the pointer.
    const char* points = now ? "rate" : "old_rate";
    const Group own = newGroup(content_).at(0, 47);
    newRect(own, boardWidth, 36).filled(accent.withAlpha(0.35));
    if (const auto rank = lobby_.listedRankText(season))
        drawStanding(own, *rank, USER_DATA()["name"], lobby_.user()[points]);
    else
        // A player without a rank would otherwise see a bare strip where the own line stands.
        newText(own,
                now ? inPlayersLanguage("まだ順位がありません", "尚無排名")
                    : inPlayersLanguage("前回の順位はありません", "沒有上次的排名"),
                {.size = 11, .color = quiet});
    // A height of 195 puts the list's top at 67, just below the own strip, which covers 29 to 65.
    addList(
        lobby_.reply[now ? "arena_ranking" : "arena_ranking_old"], 50, 195,
        [points](Group row, const Record& entry) {
            drawStanding(row, entry["rank"].text(), entry["user_data"]["name"], entry[points]);
        },
        inPlayersLanguage("ランキングはまだありません", "尚無排行榜"));
}

void ArenaBoard::showRewards(Rewards kind) {
    // The captions must keep the order of Rewards, whose value is used as the index.
    beginPage({"順位報酬", "称号報酬", "昇格報酬"}, static_cast<int>(kind),
              [this](int chosen) { showRewards(static_cast<Rewards>(chosen)); });
    // Title and Promotion read the same table and differ in what drawRewardRow takes from each
    // entry. Promotion rows are taller to hold two lines of icons.
    addList(
        lobby_.reply[kind == Rewards::Ranking ? "ranking_reward" : "title_reward"],
        kind == Rewards::Promotion ? 60 : 45, 230,
        [this, kind](Group row, const Record& entry) { drawRewardRow(row, entry, kind); },
        inPlayersLanguage("報酬はありません", "沒有報酬"));
}

void ArenaBoard::showLog() {
    // The log has no captions, so it does not go through beginPage() and has to clear the previous
    // page itself.
    content_.removeChildren();
    addList(lobby_.reply["arena_log"], 55, 255, drawLogRow, inPlayersLanguage("対戦記録はありません", "沒有對戰紀錄"));
}

void ArenaBoard::beginPage(const std::vector<std::string>& captions, int chosen,
                           const std::function<void(int)>& onChoose) {
    content_.removeChildren();
    const double step = boardWidth / static_cast<double>(captions.size());
    for (int i = 0; i < std::ssize(captions); ++i) {
        const RectButtonStyle style{.width = step - 3, .fill = i == chosen ? accent : grey(0.18), .size = 11};
        // Centres the captions in equal shares of the board: three have a step of about 83.3 and
        // stand at about -83.3, 0 and 83.3.
        const Button caption = makeRectButton(content_, captions[i], style).at(step * (i + 0.5) - boardWidth / 2, 15);
        // The callback is copied because the press comes after this call has returned. The chosen
        // caption takes no touch, so pressing it does not rebuild the page.
        setTouchFlag(caption.onPress([onChoose, i] { onChoose(i); }), i != chosen);
    }
}

void ArenaBoard::addList(const Record& entries, double rowHeight, double height, const DrawRow& drawRow,
                         std::string_view whenEmpty) const {
    // The list always ends at the board's bottom, so a larger height moves its top up: 230 gives
    // 32, 255 gives 7.
    const double top = boardHeight - height;
    if (entries.values().empty()) {
        newText(content_, whenEmpty, {.size = 12, .color = quiet}).at(0, top + height / 2);
        return;
    }
    // Two groups are needed: the rows scroll, while the host that carries the mask stays in place.
    const Group host = newGroup(content_);
    const Group rows = newGroup(host).at(0, top - 5);
    // A row's origin is its middle, so the first one stands half a row down; rows of 50 have their
    // middles at 25, 75 and 125.
    double y = rowHeight / 2;
    for (const Record& entry : entries.values()) {
        const Group row = newGroup(rows).at(0, y);
        newRect(row, boardWidth, rowHeight).filled(black.withAlpha(0.2));
        newRect(row, boardWidth, 1).at(0, rowHeight / 2).filled(grey(0.35));
        drawRow(row, entry);
        y += rowHeight;
    }
    sc::set({.group = rows, .maskGroup = host, .controlRect = {0, top, boardWidth, height}, .scrollVisible = false});
}

void ArenaBoard::drawRewardRow(Group row, const Record& entry, Rewards kind) const {
    newLabel(row, kind == Rewards::Ranking ? bandText(entry) : entry["name"].text(), 13, {leftEdge, 0}).fitWidth(105);
    // Ranking and title rows both end in a coin amount, read from the field that the lobby's grade
    // names. Only promotion rows go on to the icons and the received mark.
    if (kind != Rewards::Promotion) {
        setImage(row, itemIconPath(lobby_.coinItem())).at(45, 0).sized(30, 30);
        newRightLabel(row, entry[lobby_.grade.coinField].text(), 14, {rightEdge, 0}).fitWidth(52);
        return;
    }
    drawPromotionIcons(row, entry[lobby_.grade.promotionField].values());
    if (lobby_.promotionReceived(entry["rank"])) setImage(row, "image/ui/received.png").at(-15, 0).scaledBy(0.5);
}

} // namespace torva::battle
