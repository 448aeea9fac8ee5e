#include "localserver/player/login_bonus.hpp"

#include "localserver/home/handlers.hpp"

namespace torva::server::home {
namespace {

constexpr int daysOnSheet = 10;

/// The day before the first of the sheet that holds today.
int sheetOffset(const LoginBonus& bonus) {
    return (bonus.login - 1) / daysOnSheet * daysOnSheet;
}

Record todaysGoods(const LoginBonus& bonus) {
    return bonus.rules["days"][bonus.login];
}

Record pageOf(const LoginBonus& bonus) {
    Record page = bonus.rules["page"].clone();
    page.set("login", bonus.login);
    page.set("nextItem", bonus.rules["days"][bonus.login + 1].orElse(Record::list()));
    return page;
}

/// Today and tomorrow as rows, or else today's sheet and the next.
Record shownDays(const LoginBonus& bonus, bool inRows) {
    if (inRows) return bonus.dayRecords(bonus.login, bonus.login + 1);
    return bonus.dayRecords(sheetOffset(bonus) + 1, sheetOffset(bonus) + 2 * daysOnSheet);
}

} // namespace

Answer receiveLoginBonus(Call& call) {
    Player& player = call.player();
    if (player.tutorialState() < tutorialFinished) return {};
    const std::vector<LoginBonus> due = advanceLoginBonuses(player);
    if (due.empty()) return {};

    // A sheet shows one reward a day, so a day with more is presented in rows.
    const bool inRows = std::ranges::any_of(due, [](const LoginBonus& bonus) { return todaysGoods(bonus).size() > 1; });
    Record pages = Record::list();
    Record days = Record::list();
    for (const LoginBonus& bonus : due) {
        player.grant(goodsFrom(todaysGoods(bonus)));
        pages.push(pageOf(bonus));
        days.push(shownDays(bonus, inRows));
    }
    return {{"loginBonus", pages},
            {"loginBonus2", days},
            {"itemUpdate", player.changedStacks()},
            {"reward_multi", inRows ? Record(1) : Record()},
            {"loginCount", sheetOffset(due.front())},
            {"loginCount2", sheetOffset(due.back())}};
}

} // namespace torva::server::home
