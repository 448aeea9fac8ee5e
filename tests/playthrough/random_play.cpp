#include "tests/playthrough/random_play.hpp"

#include "platform/inspection.hpp"
#include "platform/keyboard.hpp"
#include "platform/runtime.hpp"
#include "tests/playthrough/player.hpp"

#include <cstdlib>
#include <fmt/format.h>

namespace torva::playthrough {
namespace {

/// The last of the questions before all of a player's data is deleted, in both generations' titles.
constexpr std::string_view lastQuestionBeforeDeleting = "これが最後の確認です";
/// What the player types into a field.
constexpr std::string_view typedName = "トルヴァ";

} // namespace

long fromEnvironment(const char* name, long fallback) {
    const char* value = std::getenv(name);
    return value ? std::strtol(value, nullptr, 10) : fallback;
}

std::string Monkey::act() {
    // Random play is a player who means to go on playing: to the last question of starting over it says no, with the
    // button that is not "削除する".
    if (game_.shows(lastQuestionBeforeDeleting)) return keepTheData();
    // A field that takes text is typed into, now and then, as a player names a commander or a union.
    if (keyboard::typing() && pick(2) == 0) {
        game_.type(typedName);
        game_.key("enter");
        game_.step(1 + pick(30));
        return fmt::format("typed {} on {}", typedName, game_.scene());
    }
    if (followsFinger_) {
        const std::optional<Point> tip = fingerTip(game_);
        const Size size = screen::size();
        if (tip && tip->x >= 0 && tip->y >= 0 && tip->x < size.width && tip->y < size.height && pick(3) == 0)
            return tapAt(*tip);
    }
    const int kind = pick(100);
    if (kind < 45) return tapAt(anywhere());
    if (kind < 85) return tapAt(somethingPressable());
    if (kind < 93) {
        const Point from = anywhere();
        const Point to = anywhere();
        game_.drag(from, to, 2 + pick(20));
        return fmt::format("drag {:.0f},{:.0f} to {:.0f},{:.0f}", from.x, from.y, to.x, to.y);
    }
    if (kind < 97) {
        game_.key("back");
        return "back on " + game_.scene();
    }
    game_.wait(pick(3000));
    return "wait";
}

int Monkey::pick(int below) {
    return std::uniform_int_distribution(0, below - 1)(random_);
}

Point Monkey::anywhere() {
    const Size size = screen::size();
    return {static_cast<double>(pick(static_cast<int>(size.width))),
            static_cast<double>(pick(static_cast<int>(size.height)))};
}

Point Monkey::somethingPressable() {
    const std::vector<Point> points = inspection::pressable();
    return points.empty() ? anywhere() : points[pick(static_cast<int>(points.size()))];
}

std::string Monkey::tapAt(Point point) {
    game_.tap(point);
    game_.step(1 + pick(30));
    return fmt::format("tap {:.0f},{:.0f} on {}", point.x, point.y, game_.scene());
}

std::string Monkey::keepTheData() {
    for (const char* no : {"やめる", "いいえ"})
        if (game_.findText(no).alive()) {
            game_.press(no);
            return fmt::format("{} to deleting the data", no);
        }
    return tapAt(anywhere());
}

void restartIfQuit(Game& game, std::vector<std::string>& recent) {
    if (!Runtime::current().exitRequested()) return;
    game.restartAtLogo();
    // Made in place: g++ 12 sees the copy of a temporary text write past its end.
    recent.emplace_back("restarted after quitting");
}

} // namespace torva::playthrough
