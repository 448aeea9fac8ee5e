/*
 * Turns a written list of bad days into trouble for a game. daysIn parses the list, thisShard
 * keeps one share of it, and bringOn arms a single day, on the server for a fault or on the game
 * itself for a late reply. A day with an operation is aimed at a script and its code is ignored;
 * without one, the code decides.
 */
#include "tests/playthrough/bad_day.hpp"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace torva::playthrough {
namespace {

server::Fault faultOf(const BadDay& day) {
    using server::Fault;
    const bool script = !day.operation.empty();
    switch (day.trouble) {
    case Trouble::Refusal:
        return script ? Fault::scriptRefusal("本日は不調です", 1) : Fault::refusal("本日は不調です", 1);
    case Trouble::EmptyBody: return {.body = "", .times = 1};
    // A list where a live reply's map of `code` or an earlier one's `result` belongs.
    case Trouble::WrongShape: return {.body = R"([0, "", {"code": [1], "result": ["OK"]}])", .times = 1};
    case Trouble::ServerError: return {.status = 500, .body = "Internal Server Error", .times = 1};
    case Trouble::Dropped: return {.dropsConnection = true, .times = 1};
    case Trouble::Lost: return Fault::lostReply(1);
    // Served and held back on the client's side, not faulted.
    case Trouble::Late: return {};
    }
    // Reached only by a value outside the enumeration, since each named trouble returns above.
    return {};
}

} // namespace

std::string_view nameOf(Trouble trouble) {
    // The search result is dereferenced at once, so every Trouble needs its row in troubleNames.
    return std::ranges::find(troubleNames, trouble, &std::pair<Trouble, std::string_view>::first)->second;
}

std::string BadDay::listed() const {
    std::string item = name() + ":" + std::string(nameOf(trouble));
    // The errand by the start of its name, up to a comma, which ends an item of the list.
    if (!errand.empty()) item += "@" + errand.substr(0, errand.find(','));
    return item;
}

std::pair<std::string, std::string> scriptAndOperation(std::string_view operation) {
    const std::size_t space = operation.find(' ');
    // Only the first space splits, so an operation may contain more; without a space the whole
    // text is the script.
    if (space == std::string_view::npos) return {std::string(operation), {}};
    return {std::string(operation.substr(0, space)), std::string(operation.substr(space + 1))};
}

void bringOn(Game& game, const BadDay& day) {
    if (day.operation.empty()) {
        // Late has to be picked out before faultOf, which has only an empty fault to give for it.
        if (day.trouble == Trouble::Late) return game.answerLate(day.code);
        return game.server().setFault(day.code, faultOf(day));
    }
    const auto [script, operation] = scriptAndOperation(day.operation);
    if (day.trouble == Trouble::Late) return game.answerLate(script, operation);
    game.server().setScriptFault(script, faultOf(day), operation);
}

std::vector<BadDay> daysIn(std::string_view list) {
    std::vector<BadDay> days;
    for (std::size_t start = 0; start < list.size();) {
        const std::size_t end = std::min(list.find(',', start), list.size());
        const std::string_view whole = list.substr(start, end - start);
        // The errand comes off first because it may contain a colon itself: "4801:500@union:
        // founding" leaves "4801:500", whose last colon then parts the subject "4801" from the
        // trouble "500".
        const std::size_t at = whole.find('@');
        const std::string_view item = whole.substr(0, at);
        const std::string errand(at == std::string_view::npos ? std::string_view() : whole.substr(at + 1));
        const std::size_t colon = item.rfind(':');
        const auto* found = colon == std::string_view::npos
                                ? std::end(troubleNames)
                                : std::ranges::find(troubleNames, item.substr(colon + 1),
                                                    &std::pair<Trouble, std::string_view>::second);
        const std::string subject(item.substr(0, colon));
        if (found == std::end(troubleNames))
            ADD_FAILURE() << "not a bad day: " << whole;
        else if (subject.find(".php") != std::string::npos)
            days.push_back({.trouble = found->first, .operation = subject, .errand = errand});
        else
            days.push_back({.code = std::atoi(subject.c_str()), .trouble = found->first, .errand = errand});
        // After the last item end is the list's size, so start passes it and the loop stops. A
        // trailing comma adds no item, but an empty one between two commas is reported as a
        // failure.
        start = end + 1;
    }
    return days;
}

std::vector<BadDay> thisShard(std::vector<BadDay> days, const char* variable) {
    const char* shard = std::getenv(variable);
    int index = 1;
    int count = 1;
    // An unset variable, one that does not parse or an index out of range such as "4/3" gives all
    // the days; a count of at least 1 also keeps the modulo below from dividing by zero.
    if (!shard || std::sscanf(shard, "%d/%d", &index, &count) != 2 || count < 1 || index < 1 || index > count)
        return days;
    std::vector<BadDay> mine;
    // Days are dealt out in turn, not cut into blocks: of seven days, "2/3" takes those at
    // positions 1 and 4, and the three shares together cover each day once.
    for (std::size_t i = 0; i < days.size(); ++i)
        if (static_cast<int>(i % count) == index - 1) mine.push_back(days[i]);
    return mine;
}

} // namespace torva::playthrough
