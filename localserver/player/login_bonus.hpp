#pragma once

#include "base/record.hpp"

#include <vector>

/// The login bonuses of "content/home/server/login_bonus.json", and how far a player has come in each.
namespace torva::server {

class Player;

struct LoginBonus {
    Record rules;  ///< Its `tab`, its `days` as lists of goods, whether it `repeats`, and how it is presented.
    int login = 0; ///< The days received so far, in this round.

    [[nodiscard]] int length() const { return rules["days"].size(); }
    /// Those of the days that exist, each with its `login` and `reward`.
    [[nodiscard]] Record dayRecords(int first, int last) const;
};

[[nodiscard]] std::vector<LoginBonus> loginBonusesOf(Player& player);
/// Moves every running bonus on by a day and returns those, for the caller to grant; none on a day's second call.
[[nodiscard]] std::vector<LoginBonus> advanceLoginBonuses(Player& player);

} // namespace torva::server
