#include "core/settings.hpp"
#include "tests/playthrough/errands.hpp"
#include "tests/playthrough/player.hpp"

namespace torva::playthrough {
namespace {

constexpr std::string_view coinMine = "image/ui/base/finance_label.png";
constexpr std::string_view energyPlant = "image/ui/base/reaction_label.png";
/// Longer than a level-up of the first three levels of either facility.
constexpr Timestamp levelUpWait = 60 * 60;
/// Long enough away for the idle reward's own presentation.
constexpr Timestamp longAbsence = 2 * 60 * 60;
constexpr double idlePageStands = 4500;
/// Two lines of the board's sample authors that show when it opens.
constexpr std::string_view blockedAuthorsLine = "マイニングファームのレベル上げ、コインが足りない…";
constexpr std::string_view deletedLine = "パワープラントを先に上げるとエネルギーが楽になりますよ";

/// A facility of the base levelled up for coins, its time waited out on the base, and the completion that the
/// facility then offers received.
bool levelUpAndReceive(Game& game, std::string_view facility) {
    if (!follow(game, {byName("footer_base"), byImage(facility)})) return false;
    // The base's guide on a first visit: its lines tapped through, then the facility again.
    readGuide(game);
    if (!follow(game, {byImage(facility), byText("レベルアップ"), byText("はい")})) return false;
    game.skipTime(levelUpWait);
    game.wait(2000);
    return follow(game, {byImage(facility)});
}

/// The player comes back after a long while: the game started afresh finds the minutes away.
bool comeBackLater(Game& game) {
    game.skipTime(longAbsence);
    game.restartAtLogo();
    Player player{game};
    if (!player.playUntil([&] { return game.scene() == "old.mode_home"; }, 60)) return false;
    // The reward's own page, which a tap closes once it has stood a while; a reward refused or late shows none.
    if (game.until([&] { return game.findName("idleReward").alive(); }, 10'000)) {
        game.wait(idlePageStands);
        game.press(screen::middle());
    }
    return true;
}

/// One present claimed from its row. The home's own tour of the box has claimed them all at once, so the operator's
/// apology, such as follows a maintenance, is put into the box first when it holds none.
bool claimOnePresent(Game& game) {
    const bool filled = game.server().editAccount(game.uid(), [](Record& document) {
        Record box = document.child("features").child("old_presents");
        if (!box["list"].isList()) box.set("list", Record::list());
        Record list = box["list"];
        if (!list.empty()) return;
        list.push(Record::map({{"id", 1000},
                               {"no", 10003},
                               {"type", "item"},
                               {"qty", 30},
                               {"title", "メンテナンスのお詫び"},
                               {"viewlimit", "0000-00-00 00:00:00"}}));
    });
    return filled && follow(game, {byName("presentsButton"), byImage("image/ui/home/getBtn.png")});
}

/// The finished missions of the day claimed, until the first bonus is due, and then the bonus.
bool claimTheBonus(Game& game) {
    if (!follow(game, {byName("missionsButton")})) return false;
    for (int mission = 0; mission < 5 && game.findText("受け取り").alive(); ++mission)
        if (!follow(game, {byText("受け取り"), byName("rewardButton")})) return false;
    return follow(game, {byName("bonus.1"), byName("rewardButton")});
}

/// A line written into the board's field and sent.
bool postALine(Game& game) {
    if (!follow(game, {byName("chatButton"), byText("メッセージを入力")})) return false;
    game.type("よろしくお願いします");
    return follow(game, {byText("決定"), byText("送信")});
}

/// A developer holds a line of the board and deletes it; the account is a player's again once it has.
bool deleteAsDeveloper(Game& game) {
    const auto setDeveloper = [&](bool developer) {
        return game.server().editAccount(game.uid(), [developer](Record& document) {
            if (developer)
                document.set("developer", 1);
            else
                document.erase("developer");
        });
    };
    if (!setDeveloper(true) || !follow(game, {byName("chatButton")})) return false;
    const bool found = game.until([&] { return game.findText(deletedLine).alive(); }, 4000);
    if (found) {
        game.hold(game.findText(deletedLine).contentBounds().center(), 1500);
        game.settle();
    }
    const bool deleted = found && follow(game, {byText("はい")});
    return setDeveloper(false) && deleted;
}

/// The developer build's home grants every unit; the switch stands only while the home is built.
bool grantAllUnits(Game& game) {
    setting().sandbox = true;
    game.open("old.mode_home");
    const bool pressed = follow(game, {byText("キャラ全獲得")});
    setting().sandbox = false;
    game.settle();
    return pressed;
}

} // namespace

std::vector<Errand> homeErrands() {
    return {
        {"home: the coin mine's level-up and its completion",
         [](Game& game) { return levelUpAndReceive(game, coinMine); }, 4},
        {"home: the energy plant's level-up and its completion",
         [](Game& game) { return levelUpAndReceive(game, energyPlant); }, 4},
        {"home: back after two hours, the idle reward", comeBackLater, 3},
        {"home: one present claimed", claimOnePresent, 3},
        {"home: the daily missions' bonus", claimTheBonus, 3},
        {"home: a developer's delete in the chat", deleteAsDeveloper, 2},
        {"home: a line posted in the chat", postALine, 2},
        {"home: blocking an author of the chat",
         [](Game& game) {
             return follow(game, {byName("chatButton"), byText(blockedAuthorsLine), byText("ブロックする"),
                                  byText("はい"), byText("はい")});
         },
         2},
        {"home: the login bonus's calendar",
         [](Game& game) {
             return follow(game, {byName("otherButton"), byName("other.login")});
         },
         3},
        {"home: the developer build's unit grant", grantAllUnits, 2},
    };
}

} // namespace torva::playthrough
