#pragma once

#include "base/color.hpp"
#include "base/record.hpp"

#include <array>

namespace torva::battle {

/// One of the arena's two grades, and all that differs between them.
struct ArenaGrade {
    std::string_view name; ///< In posts.
    int number;            ///< In requests.
    std::string_view title;
    std::string_view battleType;
    int attackTeamType;
    int defenceTeamType;
    int sortieRewardItem;
    std::string_view coinField;
    std::string_view promotionField;
    std::string_view switchImage;

    /// Any name but "ADVANCED" is the normal grade.
    [[nodiscard]] static const ArenaGrade& named(std::string_view name);
    [[nodiscard]] bool advanced() const { return number == 2; }
    [[nodiscard]] const ArenaGrade& other() const { return named(advanced() ? "NORMAL" : "ADVANCED"); }
    /// The post that opens this grade's lobby.
    [[nodiscard]] Record post() const { return Record::map({{"arenaType", name}}); }
};

enum class ArenaSeason { Now, Old };

/// The lobby's reply, read for one grade.
struct ArenaLobby {
    ArenaGrade grade;
    Record reply;

    [[nodiscard]] Record user() const { return reply["arena_user"]; }
    [[nodiscard]] bool open() const { return !reply["now_arena"].empty(); }
    [[nodiscard]] int refillCost() const { return reply["continue_cost"].integer(100); }
    [[nodiscard]] int coinItem() const { return reply[grade.coinField].integer(10006); }
    /// The promotion rewards that came with the reply.
    [[nodiscard]] Record granted() const;
    [[nodiscard]] bool promotionReceived(const Record& classNo) const;

    /// The player's rank for the info panel, or "--".
    [[nodiscard]] std::string rankText() const;
    /// The same for the player's line over a season's ranking; nothing when there is no such line.
    [[nodiscard]] std::optional<std::string> listedRankText(ArenaSeason season) const;
    [[nodiscard]] std::string periodText() const;
    [[nodiscard]] std::array<Color, 4> tierColors() const;

    [[nodiscard]] bool advancedClosed() const { return reply["advanced_open"] == Record(false); }
    /// Whether it is the player's own standing that keeps them from the other grade.
    [[nodiscard]] bool unqualified() const { return !grade.advanced() && user()["is_advanced"].number() <= 0; }
    /// Why the player cannot go to the other grade; nothing when they can.
    [[nodiscard]] std::optional<std::string> switchRefusal() const;
};

/// Month, day and time of day.
[[nodiscard]] std::string arenaTimeText(std::int64_t time);

} // namespace torva::battle
