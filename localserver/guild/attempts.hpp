#pragma once

#include "localserver/guild/guild.hpp"

namespace torva::server::guild {

/// A player's sorties of one kind of raid. They count by the day, whichever guild they were made for.
class Attempts {
public:
    Attempts(Player& player, std::string kind) : used_(player.dailyState("guild_attempts")), kind_(std::move(kind)) {}

    [[nodiscard]] int left() const { return perDay - used_[kind_].integer(); }

    [[nodiscard]] Refused spend() {
        if (left() <= 0) return Refusal{"これ以上挑戦できません"};
        used_.set(kind_, used_[kind_].integer() + 1);
        return std::nullopt;
    }

private:
    static constexpr int perDay = 4;

    Record used_;
    std::string kind_;
};

} // namespace torva::server::guild
