#include "tests/playthrough/player.hpp"

#include "base/strings.hpp"
#include "platform/inspection.hpp"
#include "platform/keyboard.hpp"
#include "scenes/common/guide/tutorial.hpp"

#include <algorithm>
#include <fmt/format.h>

namespace torva::playthrough {
namespace {

constexpr std::string_view finger = "image/ui/Search_tap_finger.png";
constexpr std::string_view playerName = "トルヴァ";
constexpr std::string_view quitQuestion = "アプリを終了しますか？";
/// A player who wants to play takes what the download offers; declining it leads back to the logo.
constexpr std::string_view downloadQuestion = "のデータをダウンロードします";
/// The questions of both titles' start-over, before all of a player's data is deleted.
constexpr std::array deletionQuestions{"全てのデータを削除し", "引き継ぎコードは控えましたか", "これが最後の確認です"};
/// The cross in a window's corner.
constexpr std::string_view crossButton = "image/ui/btn_cancel.png";

/// What a window offers to go on, most willing first.
constexpr std::array goOnWords{"スキップ", "終了", "はい",   "OK",       "リトライ",
                               "決定",     "確認", "閉じる", "受け取る", "戻る"};
/// What closes a window or leaves a screen, most final first.
constexpr std::array closeWords{"閉じる", "戻る", "キャンセル", "いいえ", "終了", "OK", "確認", "リトライ"};

} // namespace

std::string Player::snapshot() const {
    std::string seen = game_.scene();
    for (const std::string& text : game_.texts())
        seen += "|" + text;
    for (const Point point : inspection::pressable())
        seen += fmt::format("|{:.0f},{:.0f}", point.x, point.y);
    return seen;
}

bool Player::guided() const {
    return game_.findName("tutoPointer").alive() || game_.findName("guide").alive() || game_.findName("navi").alive() ||
           game_.findName("story").alive();
}

std::string Player::tapAndSettle(Point point, std::string what) {
    game_.tap(point);
    game_.settle();
    return fmt::format("{} at {:.0f},{:.0f}", what, point.x, point.y);
}

std::string Player::tryInTurn(const std::vector<Point>& points, std::string_view what) {
    if (points.empty()) return {};
    // Where the last tap changed nothing, the next one tries the next control.
    const std::string now = snapshot();
    tries_ = now == unchanged_ ? tries_ + 1 : 0;
    unchanged_ = now;
    return tapAndSettle(points[tries_ % points.size()], std::string(what));
}

std::optional<Point> fingerTip(Game& game) {
    const Node shownFinger = game.findImage(finger);
    if (!shownFinger.alive()) return std::nullopt;
    return shownFinger.localToContent({24, -28});
}

std::string Player::followPointer() {
    const std::optional<Point> shownTip = fingerTip(game_);
    const Point tip = shownTip.value_or(screen::middle());
    // A pointer whose finger stands off the screen leaves a window in its hole, whose answer is what leads on.
    if (!shownTip || tip.y > screen::size().height)
        if (auto done = answerWindow(); !done.empty()) return done;
    // The veil itself takes touches too; the control beneath the hole lies nearest the finger.
    std::vector<Point> points = inspection::pressable();
    std::ranges::sort(points, [&](Point a, Point b) { return torva::distance(a, tip) < torva::distance(b, tip); });
    if (options_.tapAtFinger && shownTip) points.insert(points.begin(), tip);
    return tryInTurn(points, "the pointer's hole");
}

std::string Player::stay() {
    const std::string before = snapshot();
    std::string done = tapAndSettle(game_.findText("いいえ").contentBounds().center(), "stay");
    return snapshot() == before ? std::string() : done;
}

std::string Player::keepTheData() {
    if (std::ranges::none_of(deletionQuestions, [&](const char* question) { return game_.shows(question); })) return {};
    for (const char* no : {"いいえ", "やめる"})
        if (const Node found = game_.findText(no); found.alive())
            return tapAndSettle(found.contentBounds().center(), fmt::format("\"{}\" to deleting the data", no));
    return {};
}

std::string Player::answerWindow() {
    if (game_.shows(quitQuestion)) return stay();
    if (std::string done = keepTheData(); !done.empty()) return done;
    for (const char* word : goOnWords)
        if (const Node found = game_.findText(word); found.alive())
            return tapAndSettle(found.contentBounds().center(), fmt::format("\"{}\"", word));
    return {};
}

std::string Player::closeWindow() {
    // A web page stands above every window, the quit question too; where it covers the answer, it is closed first.
    if (game_.shows(quitQuestion))
        if (std::string done = stay(); !done.empty()) return done;
    if (std::string done = keepTheData(); !done.empty()) return done;
    if (game_.shows(downloadQuestion)) return tapAndSettle(game_.findText("はい").contentBounds().center(), "\"はい\"");
    for (const char* word : closeWords)
        if (const Node found = game_.findText(word); found.alive())
            return tapAndSettle(found.contentBounds().center(), fmt::format("\"{}\"", word));
    if (const Node cross = game_.findImage(crossButton); cross.alive())
        return tapAndSettle(cross.contentBounds().center(), "the cross");
    if (const Node back = game_.findName("back"); back.alive())
        return tapAndSettle(back.contentBounds().center(), "back");
    return {};
}

std::string Player::move() {
    game_.settle();
    if (keyboard::typing()) {
        game_.type(playerName);
        game_.key("enter");
        game_.settle();
        return "typed the name";
    }
    // A finger without a veil leads on as a pointer does: its line has no tap to take it away.
    if (game_.findName("tutoPointer").alive() || (guided() && fingerTip(game_))) return followPointer();
    if (guided()) {
        if (auto done = answerWindow(); !done.empty()) return done;
        return tapAndSettle(screen::middle(), "a line of the guide");
    }
    if (auto done = answerWindow(); !done.empty()) return done;
    // While something plays, such as a battle, a player watches it.
    const std::string before = snapshot();
    game_.wait(1000);
    if (snapshot() != before) return "watched";
    // Whatever else there is, as a player tries it.
    return tryInTurn(inspection::pressable(), "a control");
}

void Player::note(std::string_view before, const std::string& done) {
    log_.push_back(fmt::format("{}: {} -> {} @{} [{}]", before, done.empty() ? "nothing" : done, game_.scene(),
                               tutorialState(), join(game_.texts(), " | ")));
    if (everyMove_) everyMove_();
}

bool Player::finishTutorial(int moves) {
    return playUntil([this] { return tutorialState() == static_cast<int>(TutorialStep::Finished) && !guided(); },
                     moves);
}

bool Player::playUntil(const std::function<bool()>& done, int moves) {
    for (int left = moves; left > 0; --left) {
        if (done()) return true;
        const std::string before = fmt::format("{} @{}", game_.scene(), tutorialState());
        const std::string moved = move();
        if (moved.empty()) game_.wait(500);
        note(before, moved);
    }
    return false;
}

bool Player::atUsableHome() {
    if (game_.scene() != "mode_home" || guided()) return false;
    const Node quest = game_.findName("quest");
    if (!quest.alive()) return false;
    game_.press(quest.contentBounds().center());
    const bool leads = game_.scene() == "mode_quest";
    if (leads) {
        game_.pressName("back");
        game_.settle();
    }
    return leads && game_.scene() == "mode_home";
}

bool Player::reachHome(int moves) {
    for (int left = moves; left > 0; --left) {
        game_.settle();
        const std::string before = fmt::format("{} @{}", game_.scene(), tutorialState());
        std::string done = guided() ? move() : closeWindow();
        if (done.empty() && game_.scene() == "mode_home" && atUsableHome()) return true;
        if (done.empty()) {
            // A presentation, such as the login bonus, goes on at a tap anywhere.
            const std::string still = snapshot();
            done = tapAndSettle(screen::middle(), "a tap to go on");
            if (snapshot() == still) {
                game_.key("back");
                done = "the back key";
            }
        }
        note(before, done);
    }
    return false;
}

std::string Player::visitFromHome(std::string_view name) {
    const std::string before = snapshot();
    game_.pressName(name);
    game_.wait(1000);
    const std::string after = snapshot();
    note(fmt::format("mode_home: {}", name), after == before ? std::string() : "opened");
    return after == before ? std::string() : game_.scene() + " " + join(game_.texts(), " | ");
}

std::string Player::lastMoves(std::size_t count) const {
    std::string lines;
    for (std::size_t i = log_.size() > count ? log_.size() - count : 0; i < log_.size(); ++i)
        lines += log_[i] + "\n";
    return lines;
}

} // namespace torva::playthrough
