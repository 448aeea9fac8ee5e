#pragma once

#include "tests/support/game.hpp"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace torva::playthrough {

/// What a request may meet on a bad day.
enum class Trouble { Refusal, EmptyBody, WrongShape, ServerError, Dropped, Lost, Late };

/// Each trouble by the name that the chosen days' lists use.
inline constexpr std::pair<Trouble, std::string_view> troubleNames[] = {
    {Trouble::Refusal, "refusal"}, {Trouble::EmptyBody, "empty"}, {Trouble::WrongShape, "shape"},
    {Trouble::ServerError, "500"}, {Trouble::Dropped, "drop"},    {Trouble::Lost, "lost"},
    {Trouble::Late, "late"}};

[[nodiscard]] std::string_view nameOf(Trouble trouble);

/// What meets the trouble: a request code, or an earlier script's operation ("playerdata_proc.php mainStatus").
struct BadDay {
    int code = 0;
    Trouble trouble = Trouble::Refusal;
    std::string operation;
    /// The errand of the earlier tour that first sends it, by the start of its name, which the day then plays alone;
    /// empty for the whole tour.
    std::string errand;

    [[nodiscard]] std::string name() const { return operation.empty() ? std::to_string(code) : operation; }
    /// As a list names it: "4801:500", "4801:500@union: founding", "4640:late@battle: a daily boss".
    [[nodiscard]] std::string listed() const;
};

/// "playerdata_proc.php mainStatus" as its script and its operation.
[[nodiscard]] std::pair<std::string, std::string> scriptAndOperation(std::string_view operation);

/// Has the first request of the day's code, or the first post of its operation, meet its trouble. A late reply is held
/// back until the scene that asked for it has gone.
void bringOn(Game& game, const BadDay& day);

/// "300:refusal,601:late,playerdata_proc.php mainStatus:drop,4801:500@union: founding": the days of a list, each with
/// the errand that it plays alone after an "@"; a bad item fails the test.
[[nodiscard]] std::vector<BadDay> daysIn(std::string_view list);

/// The share of the days that the variable names, "2/3" for the second third; all of them when it is unset.
[[nodiscard]] std::vector<BadDay> thisShard(std::vector<BadDay> days, const char* variable);

} // namespace torva::playthrough
