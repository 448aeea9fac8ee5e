#include "tests/playthrough/earlier_play.hpp"

#include "core/game_state.hpp"
#include "localserver/frame/call.hpp"
#include "localserver/frame/store.hpp"
#include "old/common/data/earlier_state.hpp"
#include "old/common/frame/top_values.hpp"
#include "platform/inspection.hpp"
#include "platform/runtime.hpp"
#include "tests/playthrough/errands.hpp"
#include "tests/playthrough/player.hpp"

#include <algorithm>
#include <cstdlib>
#include <fmt/format.h>
#include <fmt/ranges.h>
#include <iterator>
#include <map>
#include <optional>

namespace torva::playthrough {
namespace {

using testing::IsEmpty;

/// The closes of the earlier windows: the chat's and the other windows' cross.
constexpr std::array closeButtons{"image/ui/Win_chat_etc_close.png", "image/ui/button/system/batu.png"};
/// The back buttons of the earlier screens: a window's, a scene's, a page's and the battle's way home.
constexpr std::array backButtons{"image/ui/back.png", "image/ui/SideUI_S06.png", "image/ui/button_back.png",
                                 "image/ui/battle/battle_backhome.png"};
constexpr int staminaItem = 10003;
constexpr std::string_view quitQuestion = "アプリを終了しますか？";
constexpr std::string_view leaveBossQuestion = "離脱すると敗北になりますが";
/// The world chat covers the home whole and leaves by this button or the back key.
constexpr std::string_view chatsWayHome = "< ホームへ戻る";

/// The quit question's yes ends the run; a player who meant to stay starts the game again.
void restartIfQuit(Game& game) {
    if (!Runtime::current().exitRequested()) return;
    game.restartAtLogo();
    Player player{game};
    EXPECT_TRUE(player.playUntil([&] { return game.scene() == "old.mode_home"; }, 60)) << player.lastMoves();
}

std::string_view closeButtonShown(Game& game) {
    for (std::string_view path : closeButtons)
        if (game.findImage(path).alive()) return path;
    return {};
}

std::string_view backButtonShown(Game& game) {
    for (std::string_view path : backButtons)
        if (game.findImage(path).alive()) return path;
    return {};
}

bool covered(Game& game) {
    return !closeButtonShown(game).empty() || !backButtonShown(game).empty() || game.shows("閉じる") ||
           game.shows(quitQuestion) || game.findText(chatsWayHome).alive();
}

/// The ways back towards the home that the screen offers, most likely first: the quit question answered "いいえ", a
/// window's answer or its close (in kanji or in kana), the back button, the bottom menu's home, and the back key.
std::vector<std::function<void()>> waysBack(Game& game) {
    std::vector<std::function<void()>> ways;
    if (game.shows(quitQuestion) && game.findText("いいえ").alive()) ways.push_back([&] { game.press("いいえ"); });
    // Out of a boss fight the way home costs the fight.
    if (game.shows(leaveBossQuestion) && game.findText("はい").alive()) ways.push_back([&] { game.press("はい"); });
    for (const char* word :
         {"リトライ", "閉じる", "とじる", "OK", "確認", "ホームへ", "いいえ", "キャンセル", "戻る", "もどる"})
        if (game.findText(word).alive()) ways.push_back([&game, word] { game.press(word); });
    // A result's way home; the home's own footer bears the word too.
    if (game.scene() != "old.mode_home" && game.findText("ホーム").alive())
        ways.push_back([&] { game.press("ホーム"); });
    if (game.findText(chatsWayHome).alive()) ways.push_back([&] { game.press(chatsWayHome); });
    if (const std::string_view close = closeButtonShown(game); !close.empty())
        ways.push_back([&game, close] { game.pressImage(close); });
    if (const std::string_view back = backButtonShown(game); !back.empty())
        ways.push_back([&game, back] { game.pressImage(back); });
    if (game.findName("footer_home").alive()) ways.push_back([&] { game.pressName("footer_home"); });
    if (game.scene() != "old.mode_home") ways.push_back([&] { game.key("back"); });
    // A window whose answers are drawn on its buttons (the request error's "リトライ"): each of its controls in turn.
    for (const Point point : inspection::pressable())
        ways.push_back([&game, point] { game.press(point); });
    ways.push_back([&] { game.press(screen::middle()); });
    return ways;
}

/// One step back; where the last one changed nothing, the next way is tried.
void stepBack(Game& game, std::size_t attempt = 0) {
    const std::vector<std::function<void()>> ways = waysBack(game);
    ways[attempt % ways.size()]();
    game.wait(300);
    restartIfQuit(game);
}

/// What the player sees: the scene and its texts; the controls are left out, which move as a list scrolls. The way home
/// also leaves out the digits, which a countdown (a union mission's time left, beneath the board) changes every second
/// while the screen and its ways stay the same.
std::string screenOf(Game& game, bool withoutDigits = false) {
    std::string seen = game.scene();
    for (const std::string& text : game.texts()) {
        seen += "|";
        std::ranges::copy_if(text, std::back_inserter(seen),
                             [&](char c) { return !withoutDigits || c < '0' || c > '9'; });
    }
    return seen;
}

std::string operationOf(std::string_view request) {
    const std::size_t space = request.find(' ');
    const std::string_view script = request.substr(0, space);
    const std::string_view body = space == std::string_view::npos ? std::string_view() : request.substr(space + 1);
    // The help script's "t@" names a topic, not an operation.
    if (!body.starts_with("t@") || script == "rulehelp.php") return std::string(script);
    return fmt::format("{} {}", script, body.substr(2, body.find('&') - 2));
}

/// Every control of each screen once: first those that the tour has not yet tapped in that scene, then the rest.
class Explorer {
public:
    explicit Explorer(Game& game) : game_(game) {}

    /// Tries the next control; false when this screen has none left to try.
    bool tryNext() {
        // A preparation under its gauge (a fight loading its effects) is no screen to choose on: how long it stands
        // follows the machine and a request sent again after a lost reply, not the player, and moves spent on it
        // would send two tours of the same screens down different ways.
        if (game_.findName("loadingGauge").alive()) {
            (void)game_.until([&] { return !game_.findName("loadingGauge").alive(); }, 10'000);
            game_.settle();
        }
        const std::string seen = screenOf(game_);
        std::vector<Point> points = inspection::pressable();
        std::set<std::size_t>& tried = tried_[seen];
        std::optional<std::size_t> chosen;
        for (std::size_t i = 0; i < points.size() && !chosen; ++i)
            if (!tried.contains(i) && !tapped_.contains(placeOf(points[i]))) chosen = i;
        for (std::size_t i = 0; i < points.size() && !chosen; ++i)
            if (!tried.contains(i)) chosen = i;
        if (!chosen) return false;
        tried.insert(*chosen);
        tapped_.insert(placeOf(points[*chosen]));
        game_.tap(points[*chosen]);
        game_.settle();
        restartIfQuit(game_);
        return true;
    }

private:
    [[nodiscard]] std::string placeOf(Point point) const {
        return fmt::format("{} {:.0f},{:.0f}", game_.scene(), point.x, point.y);
    }

    Game& game_;
    std::map<std::string, std::set<std::size_t>> tried_;
    std::set<std::string> tapped_;
};

} // namespace

void EarlierSent::add(const std::vector<std::string>& requests, std::string_view where) {
    const auto addCode = [&](int code) {
        if (codes.insert(code).second) codeFirstSentIn[code] = where;
    };
    for (const std::string& request : requests) {
        if (request.starts_with("reqcode@"))
            addCode(std::atoi(request.c_str() + 8));
        else if (request.find(".php") != std::string::npos) {
            const std::string operation = operationOf(request);
            if (operations.insert(operation).second) operationFirstSentIn[operation] = where;
        }
        // The older table service's requests carry no code: its case, or the clock.
        else if (request.find("findCase@") != std::string::npos || request.starts_with("getTime"))
            addCode(0);
    }
}

bool clearEarlierHome(Game& game) {
    game.wait(1000);
    for (int move = 0; move < 40; ++move) {
        restartIfQuit(game);
        if (game.scene() != "old.mode_home") return false;
        if (game.findText("いいえ").alive())
            game.press("いいえ");
        else if (game.findName("loginBonusPage").alive() || game.findName("loginBonusCatcher").alive())
            game.press(screen::middle());
        else if (const std::string_view close = closeButtonShown(game); !close.empty())
            game.pressImage(close);
        else if (game.findText("OK").alive())
            game.press("OK");
        else
            return true;
        game.wait(300);
    }
    return false;
}

bool backToEarlierHome(Game& game, int moves, const std::function<void()>& afterMove) {
    // The tries on each screen, so that two screens that lead to each other (a result that the back key covers with
    // the quit question, which "いいえ" takes away again) do not keep the player on the same two ways.
    std::map<std::string, std::size_t> attempts;
    for (int move = 0; move < moves; ++move) {
        game.settle();
        restartIfQuit(game);
        if (game.scene() == "old.mode_home" && !covered(game) && game.findName("presentsButton").alive() &&
            clearEarlierHome(game))
            return true;
        // Sent back to the title (a failed check of the device, a closed session): the way home starts the game
        // again from there, as a player does.
        if (game.scene() == "old.mode_logo" || game.scene().starts_with("old.mode_title")) {
            Player player{game};
            if (!player.playUntil([&] { return game.scene() == "old.mode_home"; }, 60)) return false;
            continue;
        }
        // The back key asked to quit: the player stays, and next tries what else the screen beneath offers.
        if (game.shows(quitQuestion) && game.findText("いいえ").alive()) {
            game.press("いいえ");
            game.wait(300);
            continue;
        }
        stepBack(game, attempts[screenOf(game, true)]++);
        if (afterMove) afterMove();
    }
    return false;
}

namespace {

/// The first errand whose name starts so and the errands of its feature before it, which the tour takes when it is
/// asked to take that errand.
std::vector<Errand> errandsUpTo(std::string_view name) {
    const std::string_view feature = name.substr(0, name.find(':'));
    std::vector<Errand> taken;
    for (Errand& errand : earlierErrands()) {
        if (errand.name.substr(0, errand.name.find(':')) != feature) continue;
        taken.push_back(std::move(errand));
        if (taken.back().name.starts_with(name)) return taken;
    }
    ADD_FAILURE() << "no errand named " << name;
    return {};
}

} // namespace

EarlierSent tourEarlier(Game& game, const TourOptions& options) {
    EarlierSent sent;
    // The stretch of the tour under way: the errand's name, or empty on the home's entries.
    std::string_view stretch;
    const auto afterMove = [&] {
        const std::vector<std::string> requests = game.requests();
        sent.add(requests, stretch);
        if (options.afterMove) options.afterMove(requests);
    };
    // What the way in sent is the way in's, not the first errand's.
    afterMove();
    Explorer explorer{game};
    // Every control of what was opened tried in turn, for that many moves; then home.
    const auto explore = [&](int moves) {
        afterMove();
        for (int move = 0; move < moves; ++move) {
            if (!explorer.tryNext()) stepBack(game);
            afterMove();
            // What leaves the earlier generation is another entry's business.
            if (!game.scene().starts_with("old.")) break;
        }
        for (const std::string& file : game.missing())
            sent.missing.insert(file);
        // What the way home sends meets the day's trouble as much as the tries do.
        EXPECT_TRUE(backToEarlierHome(game, 30, afterMove))
            << "no way back from " << game.scene() << ": " << fmt::format("{}", fmt::join(game.texts(), " | "));
        afterMove();
    };
    EXPECT_TRUE(backToEarlierHome(game)) << "the earlier home: " << game.scene();
    // EARLIER_ERRANDS names the errands to take alone, by the starts of their names with commas between, to work on a
    // few of them.
    const char* only = std::getenv("EARLIER_ERRANDS");
    std::vector<std::string> chosen;
    for (std::string_view rest = only ? only : ""; !rest.empty();) {
        const std::size_t comma = rest.find(',');
        chosen.emplace_back(rest.substr(0, comma));
        rest = comma == std::string_view::npos ? std::string_view() : rest.substr(comma + 1);
    }
    const bool oneErrand = !options.upToErrand.empty();
    const auto taken = [&](const Errand& errand) {
        return oneErrand || chosen.empty() ||
               std::ranges::any_of(chosen, [&](const std::string& start) { return errand.name.starts_with(start); });
    };
    const std::vector<Errand> errands = oneErrand ? errandsUpTo(options.upToErrand) : earlierErrands();
    // The ways that a player who knows them takes to what lies deeper, each errand on the account as those before it
    // left it.
    const auto runErrands = [&](bool first) {
        for (const Errand& errand : errands) {
            if ((options.done && options.done()) || !options.errands) break;
            if (errand.first != first || !taken(errand)) continue;
            SCOPED_TRACE(errand.name);
            stretch = errand.name;
            (void)missed();
            const bool there = errand.go(game);
            afterMove();
            // A bad day's trouble met on the way may stop it short: the way home and the account are then the bad
            // day's to judge.
            const bool troubled = options.done && options.done();
            EXPECT_TRUE(there || troubled) << "the way to " << errand.name << ": " << missed() << " ["
                                           << fmt::format("{}", fmt::join(game.texts(), " | ")) << "]";
            explore(there ? errand.moves : 0);
        }
    };
    // First the errands that need what the entries' tries would spend, then each entry of the home, every control of
    // what it opened tried in turn, and then the other errands.
    runErrands(true);
    stretch = {};
    for (const char* entry : earlierHomeEntries) {
        if ((options.done && options.done()) || only || !options.entries || oneErrand) break;
        SCOPED_TRACE(entry);
        if (!game.findName(entry).alive()) continue;
        game.pressName(entry);
        game.wait(500);
        explore(options.movesPerEntry);
    }
    runErrands(false);
    EXPECT_THAT(game.server().unknownRequests(), IsEmpty());
    return sent;
}

namespace {

std::vector<std::string> disagreementsNow(Game& game) {
    std::vector<std::string> found;
    const Record server = game.server().ask(game.uid(), "reqcode@103");
    const Record client = USER_DATA();
    const auto differ = [&](std::string_view what, const Record& mine, const Record& theirs) {
        if (mine.text() != theirs.text())
            found.push_back(fmt::format("{}: {} here, {} on the server", what, mine.text(), theirs.text()));
    };
    for (const auto& [mine, theirs] : {std::pair{"name", "name"},
                                       {"level", "level"},
                                       {"exp", "exp"},
                                       {"tutorialState", "tutorialState"},
                                       {"favorite_pid", "favorite_pid"}})
        differ(mine, client[mine], server[theirs]);
    // The head bar's balances, as the status script gives them.
    const Record status =
        game.server().askScript("playerdata_proc.php", fmt::format("t@mainStatus&mid@{}", game.uid()));
    const old::EarlierAccount& account = old::earlier();
    for (const auto& [what, mine, theirs] : {std::tuple{"money", account.MONEY, "money"},
                                             {"gems", account.GEM, "gem"},
                                             {"stamina", account.STAMINA, "stamina"},
                                             {"level", account.LEVEL, "lv"}})
        if (mine) differ(what, *mine, status[theirs]);
    for (const Record& item : server["bag"]["items"].values())
        // The stamina is kept apart from the items, in the head bar's values.
        if (item["no"].integer() != staminaItem)
            differ(fmt::format("item {}", item["no"].text()), client["items"][item["no"].text()]["num"].orElse(0),
                   item["num"]);
    differ("partners", Record(static_cast<double>(client["partners"].size())),
           Record(static_cast<double>(server["partners"].size())));
    // A unit that wears an avatar goes by the avatar's number once the unit list has filed it.
    std::map<std::string, Record> avatarNo;
    for (const Record& avatar : server["avatars"].values())
        avatarNo[avatar["pid"].text()] = avatar["no"];
    for (const Record& partner : server["partners"].values())
        for (const char* field : {"no", "lv", "exp"}) {
            const Record& worn = avatarNo[partner["avatar_pid"].text()];
            const bool dressed =
                std::string_view(field) == "no" && partner["avatar_pid"].integer() > 0 && worn.present();
            const Record mine = client["partners"][partner["pid"].text()][field];
            // The login files the unit's own number, the unit list the avatar's: either is the unit's.
            differ(fmt::format("partner {} {}", partner["pid"].text(), field), mine,
                   dressed && mine != partner[field] ? worn : partner[field]);
        }
    return found;
}

} // namespace

std::vector<std::string> earlierDisagreements(Game& game) {
    std::vector<std::string> found = disagreementsNow(game);
    // The head bar's stamina follows the server's by its tick, which asks within a second of a point coming due: a
    // point that came due just now is looked at again after two ticks.
    if (std::ranges::any_of(found, [](const std::string& line) { return line.starts_with("stamina:"); })) {
        game.wait(2 * old::tickMs);
        game.settle();
        found = disagreementsNow(game);
    }
    // A union that the account names and that has gone, or no longer lists it, was lost by a request.
    for (const std::string& line : earlierUnionOf(game, game.uid()))
        if (line.starts_with("union ") || line.starts_with("the account is no member")) found.push_back(line);
    return found;
}

namespace {

/// Seconds since 1970 from 2001 to 2286: no count of the union's reaches that far.
bool isTime(double number) {
    return number >= 1e9 && number < 1e10;
}

void describeUnion(const Record& value, const std::string& path, std::vector<std::string>& lines) {
    if (!value.isMap() && !value.isList()) {
        const auto number = value.asNumber();
        lines.push_back(fmt::format("{}: {}", path, number && isTime(*number) ? "(time)" : value.json()));
        return;
    }
    int order = 0;
    for (const auto& [key, inner] : value.entries()) {
        const auto keyNumber = Record(key).asNumber();
        const std::string name = keyNumber && isTime(*keyNumber) ? fmt::format("#{}", ++order) : key;
        describeUnion(inner, path.empty() ? name : path + "/" + name, lines);
    }
}

} // namespace

std::vector<std::string> earlierUnionOf(Game& game, int uid) {
    const int gid = game.server().account(uid)["features"]["old_union"]["gid"].integer();
    if (gid == 0) return {"no union"};
    Record document;
    EXPECT_TRUE(game.server().withCall(
        uid, [&](server::Call& call) { document = call.store().find("old_union", gid).clone(); }));
    if (document.absent()) return {fmt::format("union {} has gone", gid)};
    std::vector<std::string> lines;
    describeUnion(document, "", lines);
    if (document["members"][uid].absent()) lines.push_back(fmt::format("the account is no member of union {}", gid));
    return lines;
}

Record keptAccount(Game& game, int uid) {
    Record account = game.server().account(uid).clone();
    for (const char* stamp : {"stamina_time", "login", "last_login", "login_time"})
        account.erase(stamp);
    return account;
}

std::vector<std::string> changedFields(const Record& before, const Record& after) {
    std::vector<std::string> changed;
    for (const auto& [key, value] : after.entries())
        if (before[key] != value) changed.push_back(key);
    for (const auto& [key, value] : before.entries())
        if (after[key].absent()) changed.push_back(key);
    return changed;
}

} // namespace torva::playthrough
