#pragma once

#include "base/calendar.hpp"
#include "localserver/frame/answer.hpp"
#include "localserver/frame/events.hpp"
#include "localserver/player/goods.hpp"
#include "localserver/player/levels.hpp"

#include <set>

namespace torva::server {

inline constexpr int tutorialFinished = 1000;
inline constexpr Timestamp secondsPerStamina = 180;
/// The earlier generation's interval, unless the account names its own.
inline constexpr Timestamp earlierSecondsPerStamina = 360;

/// An account during one request: the commander and the purse. Its units, teams and presents have headers of their own.
class Player {
public:
    /// Credits the stamina that has come back since the last request.
    Player(Call& call, Record document);
    Player(const Player&) = delete;
    Player& operator=(const Player&) = delete;

    [[nodiscard]] Call& call() const { return call_; }
    /// All that is stored; changes to it last. "content/world/server/accounts.json" shows its first fields.
    [[nodiscard]] Record& document() { return document_; }
    /// A lasting map that is one feature's own: `player.state("quest").child("cleared").set(stage, true)`.
    [[nodiscard]] Record state(std::string_view feature) { return document_.child("features").child(feature); }
    /// As `state`, to read alone: absent when the feature has kept nothing, and nothing is made. What looks into
    /// another account reads this way, so that the looking leaves no empty map in that account's document.
    [[nodiscard]] Record keptState(std::string_view feature) const { return document_["features"][feature]; }
    /// As `state`, but empty again on each new day.
    [[nodiscard]] Record dailyState(std::string_view feature);

    [[nodiscard]] int uid() const { return document_["id"].integer(); }
    [[nodiscard]] std::string name() const { return document_["name"].text(); }
    [[nodiscard]] int tutorialState() const { return document_["tutorialState"].integer(); }
    [[nodiscard]] bool banned() const { return document_["ban"].is(1); }
    /// An account of the earlier generation: a document of its own, with its own numbering of items and tutorial.
    [[nodiscard]] bool earlier() const { return document_["generation"].is(earlierGeneration); }
    static constexpr const char* earlierGeneration = "earlier";
    /// Only ever forwards, since reports may overtake one another.
    void advanceTutorial(int state);

    [[nodiscard]] int level() const { return document_["level"].integer(1); }
    /// The experience gathered within the level, and what the level takes in all.
    [[nodiscard]] std::int64_t nowExp() const;
    [[nodiscard]] std::int64_t nextExp() const;
    [[nodiscard]] int staminaMax() const;
    /// The seconds that one point of stamina takes to come back, and the points that came back at this request.
    [[nodiscard]] Timestamp staminaInterval() const;
    [[nodiscard]] std::int64_t recoveredStamina() const { return recoveredStamina_; }
    /// A new level adds a full tank of stamina.
    LevelGain gainExp(std::int64_t amount);

    /// Of an item, a dish or a gem.
    [[nodiscard]] std::int64_t count(int no) const { return document_["stacks"][no].integer64(); }
    /// Takes all or nothing. A price in free crystals is met from the paid ones once the free ones are gone.
    [[nodiscard]] Refused charge(int no, std::int64_t count);
    [[nodiscard]] Refused charge(const std::vector<Goods>& price);
    /// Hands over things of any kind, and returns the list of records that the client files, each with its `add_qty`:
    /// one for a stack, one for each new unit. Caps are not minded: see `checkRoom`.
    Record grant(int no, std::int64_t count = 1);
    Record grant(const std::vector<Goods>& goods);

    /// `no` and `num`.
    [[nodiscard]] Record stack(int no) const;
    /// The list of every stack that this request has granted to or charged: a reply's `new_items`.
    [[nodiscard]] Record changedStacks() const;

    void announce(const Event& event);

private:
    /// Keyed by level, each row's `exp` where that level begins: the generation's own table.
    [[nodiscard]] Record levelTable() const;
    [[nodiscard]] Record levelRow(int level) const;
    void recoverStamina();
    void addToStack(int no, std::int64_t amount);
    void grantInto(Record& records, const Goods& goods);

    Call& call_;
    Record document_;
    std::set<int> changed_;
    std::int64_t recoveredStamina_ = 0;
};

} // namespace torva::server
