/*
 * Joins each bonus's rules with the player's stored day count, and moves the counts on once a day.
 * The count is kept under the bonus's id in lasting state, while the flag that stops a second
 * advance sits in daily state and so lapses with the day.
 */
#include "localserver/player/login_bonus.hpp"

#include "localserver/frame/call.hpp"
#include "localserver/player/player.hpp"

namespace torva::server {
namespace {

constexpr std::string_view feature = "login_bonus";

} // namespace

Record LoginBonus::dayRecords(int first, int last) const {
    Record days = Record::list();
    // Days count from 1; with seven days, asking for 6 to 10 yields 6 and 7.
    for (int day = first; day <= std::min(last, length()); ++day)
        days.push(Record::map({{"login", day}, {"reward", rules["days"][day]}}));
    return days;
}

std::vector<LoginBonus> loginBonusesOf(Player& player) {
    std::vector<LoginBonus> bonuses;
    for (const Record& rules : player.call().data("home/login_bonus.json").values())
        bonuses.push_back({rules, player.state(feature)[rules["id"].text()].integer()});
    return bonuses;
}

std::vector<LoginBonus> advanceLoginBonuses(Player& player) {
    Record today = player.dailyState(feature);
    if (today["received"].isSet()) return {};
    today.set("received", true);

    std::vector<LoginBonus> due;
    for (LoginBonus& bonus : loginBonusesOf(player)) {
        const bool complete = bonus.login >= bonus.length();
        if (complete && !bonus.rules["repeats"].isSet()) continue;
        // In a bonus of seven days, 6 becomes 7, and 7 becomes 1 if it repeats.
        bonus.login = complete ? 1 : bonus.login + 1;
        player.state(feature).set(bonus.rules["id"].text(), bonus.login);
        due.push_back(bonus);
    }
    return due;
}

} // namespace torva::server
