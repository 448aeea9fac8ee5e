#pragma once

#include "core/request.hpp"
#include "protocol/old/growth.hpp"

#include <optional>

/// The requests of the earlier squad screen and of the remodel and limit-break scene, typed.
namespace torva::old::growth {

using SquadCode = protocol::old::growth::Code;

[[nodiscard]] Request squadLoadRequest(int firstSquad);
[[nodiscard]] Request squadSaveRequest(int squad, const Record& teamPid);
/// With `recovery` the squad whose resting units the player pays for.
[[nodiscard]] Request unionSortieRequest(const Record& teamPid, std::optional<int> recovery);
[[nodiscard]] Request healRequest(int squad, int slot);

[[nodiscard]] Request enhanceLoadRequest(const Record& pid);
[[nodiscard]] Request remodelRequest(const Record& pid, int board, int cell);
struct LimitBreak {
    Record pid;
    int key = 0;
    bool retry = false;
    std::string payment;
    int breakMax = 0;
};
[[nodiscard]] Request limitBreakRequest(const LimitBreak& what);

} // namespace torva::old::growth
