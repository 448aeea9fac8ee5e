#pragma once

#include "base/record.hpp"
#include "localserver/frame/forward.hpp"

#include <cstdint>

namespace torva::server::old {

/// What a member of a union has given: the union experience of this week (from Monday) and of all time, and the
/// day's construction progress, from its member record.
struct Donations {
    std::int64_t weekly = 0;
    std::int64_t total = 0;
    std::int64_t today = 0;
};

[[nodiscard]] Donations donationsOf(Call& call, const Record& member);
/// Adds one donation, of a `donate_item` row with its `guild_exp` and `progress`, to the member record.
void countDonation(Call& call, Record member, const Record& option);

/// Whether a member's row names the member's number, as the own union's list does for its buttons.
enum class MemberNumber { Shown, Left };
/// A member's row as the lists of a union's members show it: the post, the name, the level, what the member gave.
[[nodiscard]] Record memberListRow(Call& call, Player& player, const Record& member, MemberNumber number);

} // namespace torva::server::old
