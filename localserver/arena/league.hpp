#pragma once

#include "localserver/handler.hpp"

namespace torva::server::arena {

/// Someone in a ranking: an account, or one of the sample rivals.
struct Contender {
    Player* player = nullptr;
    Record rival;
    int rate = 0;

    [[nodiscard]] std::string name() const { return player ? player->name() : rival["name"].text(); }
};

/// One grade of the arena during one request.
class League {
public:
    static constexpr int normal = 1;
    static constexpr int advanced = 2;

    League(Call& call, int grade);
    /// The grade that the request names; nothing when there is none such.
    [[nodiscard]] static std::optional<League> asked(Call& call);

    [[nodiscard]] int grade() const { return grade_; }
    [[nodiscard]] Call& call() const { return call_; }
    [[nodiscard]] const Record& rules() const { return rules_; }
    /// The grade's own row of the rules.
    [[nodiscard]] Record terms() const { return rules_["grades"][grade_]; }
    /// That row as the originals write it, with the forms of both languages.
    [[nodiscard]] Record originalTerms() const { return call_.content().data("arena/rules.json")["grades"][grade_]; }
    /// That field of a reward row, or its "advanced_" twin.
    [[nodiscard]] Record ofGrade(const Record& row, const std::string& field) const;

    [[nodiscard]] int season() const { return season_; }
    [[nodiscard]] Record seasonRecord() const;

    /// What lasts of a player in this grade: `seasons`, `promotions`, `log` and `best_class`.
    [[nodiscard]] Record career(Player& player) const { return player.state("arena").child(grade_); }
    /// The player's `rate`, `wins`, `losses` and `battles` of a season; absent when they took no part.
    [[nodiscard]] Record score(const Player& player, int season) const {
        return player.keptState("arena")[grade_]["seasons"][season];
    }
    [[nodiscard]] int rate(Player& player) const { return score(player, season_)["rate"].integer(); }
    /// Counts a battle, fought in attack or in defence.
    void recordBattle(Player& player, bool won, int points, const Record& opponent) const;

    [[nodiscard]] Record classOf(int rate) const;
    [[nodiscard]] bool qualifiesForAdvanced(Player& player) const;
    [[nodiscard]] bool advancedIsNew(Player& player) const {
        return qualifiesForAdvanced(player) && player.state("arena")[advanced]["visited"].absent();
    }
    /// What the advanced grade takes, as a caption and as a sentence.
    [[nodiscard]] std::string qualificationText() const;
    [[nodiscard]] std::string unqualifiedText() const;
    [[nodiscard]] Refused admit(Player& player) const;

    [[nodiscard]] int attemptsLeft(Player& player) const;
    void setAttemptsLeft(Player& player, int attempts) const;

    /// The rivals and all who took part in that season, best first.
    [[nodiscard]] std::vector<Contender> ranking(int season) const;
    /// Counted from 1; 0 for a player who took no part.
    [[nodiscard]] int placeOf(Player& player, int season) const;
    [[nodiscard]] std::vector<Contender> rivals(int season) const;

private:
    Call& call_;
    int grade_;
    Record rules_;
    Timestamp firstSeason_;
    Timestamp seasonLength_;
    int season_;
};

Answer showLobby(Call& call);
Answer refillAttempts(Call& call);
Answer startMatch(Call& call);
Answer finishMatch(Call& call);

} // namespace torva::server::arena
