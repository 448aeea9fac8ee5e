#include "tests/monkey/monkey.hpp"

#include "base/strings.hpp"
#include "core/game_state.hpp"
#include "core/scene_manager.hpp"
#include "platform/inspection.hpp"
#include "platform/keyboard.hpp"
#include "platform/runtime.hpp"
#include "scenes/common/guide/tutorial.hpp"
#include "scenes/title/rules/routing.hpp"

#include <array>
#include <charconv>
#include <cstdlib>
#include <fmt/format.h>

namespace torva::monkey {
namespace {

constexpr int wayOutMoves = 100;
constexpr int wayOutBattleMoves = 300;
constexpr std::array battleScenes{"mode_battle", "mode_arena"};
constexpr std::string_view quitQuestion = "アプリを終了しますか？";

/// What a player presses to close a window or go back, best first.
/// "いいえ" is not among them: it declines a download as well as a question.
constexpr std::array closingTexts{"閉じる", "とじる", "戻る", "終了", "キャンセル", "OK", "スキップ", "SKIP"};
constexpr std::array closingImages{"image/ui/back.png", "image/ui/SideUI_Back.png", "image/ui/profile_back.png",
                                   "image/ui/Win_chat_etc_close.png"};
/// The scenes that the head bar and the side menu open; a reply may come back to any of them.
constexpr std::array switchTargets{"mode_home",  "mode_shop",  "mode_gacha", "mode_team",
                                   "mode_quest", "mode_guild", "mode_town"};
constexpr std::array typedWords{"アイ", "x", "1234", "テスト名前です", ""};

/// Where a tap on that object would reach it; the centre may lie under something else.
std::optional<Point> pressablePointOf(Node node) {
    if (!node.alive()) return std::nullopt;
    const Bounds bounds = node.contentBounds();
    for (const Point point : inspection::pressable())
        if (bounds.contains(point)) return point;
    return std::nullopt;
}

} // namespace

std::string setting(const char* name, std::string_view fallback) {
    const char* value = std::getenv(name);
    return value && *value ? std::string(value) : std::string(fallback);
}

std::string Player::name() const {
    if (account == Account::Veteran) return "veteran";
    if (account == Account::None) return "new";
    return fmt::format("tutorial {}", tutorialState);
}

std::optional<Player> Player::parse(std::string_view word) {
    if (word == "veteran") return Player{};
    if (word == "new") return Player{.account = Account::None, .tutorialState = 0};
    int state = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), state);
    if (error != std::errc() || end != word.data() + word.size()) return std::nullopt;
    return Player{.account = Account::New, .tutorialState = state};
}

namespace {

/// Fields that only the login fills and nothing reads: the screens ask for a team when they show it, and show the
/// commander's experience from their own replies.
constexpr std::array loginSnapshots{"team", "exp"};
/// Keys of a record that only the server reads.
constexpr std::array serverKeys{"worn_slot"};

/// Whether the held value has all that the server's has. What the client adds beside, such as the count that a grant
/// added or the master row that a list has looked up, does not count.
bool covers(const Record& held, const Record& served) {
    if (!served.isCollection()) return held == served;
    if (served.isList() && held.size() != served.size()) return false;
    return std::ranges::all_of(served.entries(), [&](const Record::Entry& entry) {
        const bool serverOnly = std::ranges::find(serverKeys, entry.first) != serverKeys.end();
        return serverOnly || covers(held[entry.first], entry.second);
    });
}

} // namespace

std::vector<std::string> unfiledFields(Game& game) {
    // What is still to come must come first: the store's "pay later" pays some seconds on.
    game.wait(6000);
    game.settle();
    const Record held = USER_DATA().clone();
    game.reload();
    std::vector<std::string> differing;
    for (const auto& [field, value] : USER_DATA().entries()) {
        if (std::ranges::find(loginSnapshots, field) == loginSnapshots.end() && !covers(held[field], value))
            differing.push_back(field);
    }
    return differing;
}

Monkey::Monkey(Game& game, Player player, std::uint64_t seed, double switchChance)
    : game_(game), player_(player), random_(seed), switchChance_(switchChance) {
    // Search points that come back by time while the player is away from the map are drawn on the next visit, so the
    // user record would differ from the server's without a fault. Here none come back.
    if (game_.hasServer())
        game_.server().editData("search/rules.json", [](Record& rules) { rules.erase("recovery_seconds"); });
    start();
}

void Monkey::start() {
    if (player_.account == Account::None) return game_.settle();
    game_.open(title::routeFor(player_.tutorialState).scene);
}

Findings Monkey::play(int taps, int burst) {
    playUntil(findings_.taps + taps, burst, false);
    return findings_;
}

Findings Monkey::playTutorial(int mostTaps, int burst) {
    playUntil(findings_.taps + mostTaps, burst, true);
    return findings_;
}

void Monkey::playUntil(int taps, int burst, bool tutorialOnly) {
    const auto going = [&] {
        return findings_.taps < taps && findings_.faults.empty() && !(tutorialOnly && findings_.tutorialTaps);
    };
    while (going()) {
        lateRequests_.clear();
        for (int move = 0; move < burst && going(); ++move) {
            act();
            noteTutorialState();
        }
        game_.settle();
        restartIfQuit();
        // An account that has started over may still be in the making.
        if (!lateRequests_.empty() && tutorialOver()) {
            for (const std::string& field : unfiledFields(game_))
                findings_.faults.push_back(fmt::format("{} differs from the server's after late replies to {}", field,
                                                       join(lateRequests_, ", ")));
        }
        for (const std::string& file : game_.missing())
            findings_.faults.push_back(fmt::format("missing {} in {}", file, game_.scene()));
        if (!findWayOut()) {
            findings_.faults.push_back(fmt::format("no way out of {}", game_.scene()));
            if (const std::string shot = setting("TORVA_MONKEY_SHOT", ""); !shot.empty()) game_.shot(shot);
        }
    }
}

void Monkey::noteTutorialState() {
    const int state = tutorialState();
    if (findings_.tutorialStates.empty() || findings_.tutorialStates.back().first != state)
        findings_.tutorialStates.emplace_back(state, findings_.taps);
    if (!findings_.tutorialTaps && tutorialOver()) findings_.tutorialTaps = findings_.taps;
}

void Monkey::act() {
    restartIfQuit();
    if (keyboard::typing() && chance(0.5)) return typeSomething();
    // A player who asked to quit by mistake mostly stays.
    if (game_.shows(quitQuestion) && chance(0.9)) {
        if (const auto stay = pressablePointOf(game_.findText("いいえ"))) return tapPoint(*stay, "stay");
    }
    const int kind = below(100);
    if (kind < 55) {
        if (const auto point = somePressable()) return tapPoint(*point + Point{below(7) - 3.0, below(7) - 3.0}, "tap");
    }
    if (kind < 70) return tapPoint(anywhere(), "tap anywhere");
    if (kind < 80) {
        const Point from = somePressable().value_or(anywhere());
        const Point to = chance(0.5) ? anywhere() : from + Point{below(161) - 80.0, below(61) - 30.0};
        note(fmt::format("drag {:.0f},{:.0f} to {:.0f},{:.0f}", from.x, from.y, to.x, to.y));
        game_.drag(from, to, 2 + below(20));
        ++findings_.taps;
    } else if (kind < 85) {
        const Point point = somePressable().value_or(anywhere());
        note(fmt::format("hold {:.0f},{:.0f}", point.x, point.y));
        game_.hold(point, 300 + below(1200));
        ++findings_.taps;
    } else if (kind < 88) {
        pressBack();
    } else {
        const int frames = 10 + below(150);
        note(fmt::format("wait {} frames", frames));
        stepFrames(frames);
    }
    stepFrames(1 + below(20));
}

void Monkey::tapPoint(Point point, std::string what) {
    note(fmt::format("{} {:.0f},{:.0f} in {}", what, point.x, point.y, game_.scene()));
    game_.touch(TouchPhase::Began, point);
    game_.step(2);
    game_.touch(TouchPhase::Ended, point);
    ++findings_.taps;
    stepFrames(1 + below(20));
}

void Monkey::stepFrames(int frames) {
    for (int frame = 0; frame < frames; ++frame) {
        const int sent = game_.requestsSent();
        game_.step();
        if (game_.requestsSent() != sent && chance(switchChance_)) switchWhileInFlight();
    }
}

void Monkey::switchWhileInFlight() {
    // Only where the head bar would take the player elsewhere.
    if (!tutorialOver() || std::ranges::find(switchTargets, game_.scene()) == switchTargets.end()) return;
    const char* target = switchTargets[std::size_t(below(int(switchTargets.size())))];
    if (!gm().setView(target)) return;
    const std::vector<std::string> sent = game_.requests();
    lateRequests_.push_back(sent.empty() ? "" : sent.back());
    note(fmt::format("switch to {} with the reply to {} on its way", target, lateRequests_.back()));
    ++findings_.lateSwitches;
}

void Monkey::pressBack() {
    note("back key");
    game_.key("back");
}

void Monkey::typeSomething() {
    const std::string_view word = typedWords[std::size_t(below(int(typedWords.size())))];
    note(fmt::format("type \"{}\" and enter", word));
    game_.type(word);
    game_.key("enter");
    stepFrames(1 + below(10));
}

void Monkey::restartIfQuit() {
    if (!Runtime::current().exitRequested()) return;
    note(fmt::format("the game quit at tutorial state {}; restart", tutorialState()));
    ++findings_.quits;
    // As a player starts the game again: by way of the logo and the title, which choose the scene.
    game_.restartAtLogo();
    game_.settle();
}

bool Monkey::tutorialOver() const {
    return tutorialState() >= tutorialFinished;
}

bool Monkey::findWayOut() {
    if (!tutorialOver()) return offersSomething();
    for (int move = 0, battleMoves = 0; move < wayOutMoves && battleMoves < wayOutBattleMoves; ++move) {
        game_.settle();
        restartIfQuit();
        if (game_.scene() == "mode_home" && !game_.shows(quitQuestion)) return true;
        // A player who has started over from the title is back in the tutorial.
        if (!tutorialOver()) return offersSomething();
        if (!closeSomething()) {
            if (const auto point = somePressable()) tapPoint(*point, "way out: tap");
        }
        // A battle is left by fighting it out, or by retreating through its pause menu.
        if (std::ranges::find(battleScenes, game_.scene()) != battleScenes.end()) {
            --move;
            ++battleMoves;
            game_.wait(1000);
        }
    }
    std::string points;
    for (const Point point : inspection::pressable())
        points += fmt::format(" {:.0f},{:.0f}", point.x, point.y);
    note(fmt::format("no way out at tutorial state {}: {}\npressable:{}", tutorialState(), join(game_.texts(), " | "),
                     points));
    return false;
}

bool Monkey::offersSomething() {
    if (keyboard::captured() || !inspection::pressable().empty()) return true;
    // A screen with nothing to press may still leave by itself, as a story or a loading screen does.
    const std::string before = game_.scene();
    return game_.until([&] { return game_.scene() != before || !inspection::pressable().empty(); }, 10'000);
}

bool Monkey::closeSomething() {
    const auto tryNode = [&](Node node, std::string_view what) {
        const auto point = pressablePointOf(node);
        if (point) tapPoint(*point, fmt::format("way out: {}", what));
        return point.has_value();
    };
    if (game_.shows(quitQuestion) && tryNode(game_.findText("いいえ"), "いいえ")) return true;
    if (game_.shows("撤退しますか？") && tryNode(game_.findText("はい"), "retreat")) return true;
    if (chance(0.15)) return false;
    if (tryNode(game_.findName("back"), "back")) return true;
    for (const char* path : closingImages)
        if (tryNode(game_.findImage(path), path)) return true;
    for (const char* text : closingTexts)
        if (tryNode(game_.findText(text), text)) return true;
    return false;
}

Point Monkey::anywhere() {
    return {double(below(int(screen::width))), double(below(int(screen::height)))};
}

std::optional<Point> Monkey::somePressable() {
    const std::vector<Point> points = inspection::pressable();
    if (points.empty()) return std::nullopt;
    return points[below(int(points.size()))];
}

int Monkey::below(int limit) {
    return std::uniform_int_distribution<int>(0, limit - 1)(random_);
}

bool Monkey::chance(double probability) {
    return std::bernoulli_distribution(probability)(random_);
}

void Monkey::note(std::string move) {
    log_.push_back(std::move(move));
}

std::string Monkey::lastMoves(std::size_t count) const {
    const std::size_t from = log_.size() > count ? log_.size() - count : 0;
    return join(std::vector(log_.begin() + std::ptrdiff_t(from), log_.end()), "\n");
}

} // namespace torva::monkey
