#pragma once

#include "localserver/handler.hpp"

namespace torva::server::gacha {

struct Prize {
    Goods goods;
    int rarity = 0;
    double percent = 0;
};

/// One gacha as it stands for one player.
class Machine {
public:
    [[nodiscard]] static std::vector<Machine> all(Player& player);
    [[nodiscard]] static std::optional<Machine> find(Player& player, int no);

    [[nodiscard]] int no() const { return row_["no"].integer(); }
    [[nodiscard]] Record operator[](std::string_view field) const { return row_[field]; }
    /// The record of the list, without what only the server needs.
    [[nodiscard]] Record listing() const;

    /// A rarity's chance is shared evenly among its prizes. The rates shown and the draw both come from this list.
    [[nodiscard]] std::vector<Prize> prizes() const;
    [[nodiscard]] Prize draw() const;

    /// A time-limited gacha opens once a day, at the moment this is first asked.
    [[nodiscard]] Timestamp openingTime() const;
    [[nodiscard]] bool isOpen() const;
    [[nodiscard]] int rollsToday() const;
    [[nodiscard]] bool soldOut() const;

    /// Counted from 1; the first step follows the last.
    [[nodiscard]] int step() const;
    /// Absent for a plain gacha.
    [[nodiscard]] Record stepCost() const { return row_["step_cost"][step()]; }
    /// The cost entry that buys that many draws now; absent when none does.
    [[nodiscard]] Record costOf(int count) const;
    void noteRoll(int count);

private:
    Machine(Player& player, Record row) : player_(&player), row_(std::move(row)) {}

    [[nodiscard]] Record today() const { return player_->dailyState("gacha").child(no()); }
    [[nodiscard]] Record steps() const { return player_->state("gacha").child("steps"); }

    Player* player_;
    Record row_;
};

} // namespace torva::server::gacha
