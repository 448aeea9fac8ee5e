/*
 * Turns the login bonus reply into pages numbered from 1. Each page joins the texts of
 * "loginBonus" with the days of "loginBonus2" under the same number, while the layout flag and the
 * day counts are shared by the whole reply.
 */
#include "scenes/home/rules/login_bonus_page.hpp"

#include "base/numbers.hpp"

namespace torva::home {
namespace {

constexpr int defaultPresenter = 9;

// The word "NULL" sent as text counts as missing and gives the fallback.
std::string unlessNull(const Record& text, std::string_view fallback = {}) {
    return text.is("NULL") ? std::string(fallback) : text.text(fallback);
}

std::string unlessEmpty(const Record& text, std::string_view fallback) {
    return text.is("") ? std::string(fallback) : text.text(fallback);
}

LoginBonusPage pageOf(const Record& reply, int number) {
    const Record record = reply["loginBonus"][number];
    LoginBonusPage page{.login = record["login"].integer(),
                        .inRows = reply["reward_multi"].is(1),
                        .presenter = record["charas"][1].integer(defaultPresenter),
                        .presenterPlacement = record["chara_transition"],
                        .title = unlessNull(record["title"], "ログインボーナス"),
                        .titleImage = unlessNull(record["titleImg"]),
                        .todayLine = unlessEmpty(record["text_today"], "今日のログインボーナスはこれよ"),
                        .tomorrowLine = unlessEmpty(record["text_tomorrow"], "明日のアイテムはこれよ"),
                        .previewsTomorrow = !record["nextItem"].empty()};
    for (const Record& day : reply["loginBonus2"][number].valuesByKey())
        page.days.push_back({day["login"].integer(), day["reward"].valuesByKey()});
    // Rows have no sheet and no cell for today, so both keep their defaults.
    if (page.inRows) return page;

    page.turnsSheet = reply["loginCount"].present() && (page.login == 10 || page.login == 20 || page.login == 30);
    // Page 1 counts from "loginCount", later pages from "loginCount2". Login 13 with a count of 10
    // gives 13 - 10 - 1 = 2, the third cell.
    if (const auto offset = reply[number == 1 ? "loginCount" : "loginCount2"].asNumber())
        page.todayCell = floorToInt(page.login - *offset - 1);
    return page;
}

} // namespace

std::vector<LoginBonusPage> loginBonusPages(const Record& reply) {
    if (reply["loginBonus"][1].absent() || reply["itemUpdate"].absent()) return {};
    std::vector pages{pageOf(reply, 1)};
    // The first gap ends the list: with pages 1, 2 and 4 in the reply, only 1 and 2 are made.
    for (int number = 2; reply["loginBonus"][number].present() && reply["loginBonus2"][number].present(); ++number)
        pages.push_back(pageOf(reply, number));
    return pages;
}

} // namespace torva::home
