#pragma once

#include "base/record.hpp"

#include <optional>
#include <string_view>
#include <vector>

namespace torva::quest {

enum class StageKind { Main, Daily, Event, Chara };

/// The `currentView` of the page that lists that kind, and the `battleType` of its battles.
[[nodiscard]] std::string_view pageNameOf(StageKind kind);
[[nodiscard]] std::string_view battleTypeOf(StageKind kind);

/// What a press on the start button leads to.
enum class StartVerdict { Restore, Closed, NoAttempts, NoFuel, Go };

/// A main, daily or event stage at one difficulty.
class StageOffer {
public:
    /// `listRow` is a main stage's map of difficulties, or a daily or event row; it is shared, so that attempts spent
    /// here show in the next panel. A difficulty that the stage lacks gives the first.
    StageOffer(StageKind kind, Record listRow, int difficulty);

    [[nodiscard]] StageKind kind() const { return kind_; }
    [[nodiscard]] int difficulty() const { return difficulty_; }
    [[nodiscard]] std::vector<int> difficulties() const;
    [[nodiscard]] Record listRow() const { return listRow_; }
    [[nodiscard]] Record stage() const { return entry()[difficulty_][1]; }
    [[nodiscard]] std::string title() const;
    [[nodiscard]] double fuelCost() const { return stage()["stamina"].number(); }
    [[nodiscard]] std::optional<int> dailyType() const;

    [[nodiscard]] bool open() const;
    /// Nothing when the attempts are not limited.
    [[nodiscard]] std::optional<int> attemptsLeft() const;
    [[nodiscard]] bool exhausted() const { return attemptsLeft().value_or(1) <= 0; }
    [[nodiscard]] bool skipAllowed() const;
    [[nodiscard]] StartVerdict verdict(double fuel) const;

    /// Crystals restore the attempts only after a quick clear has spent the last, and only those of a daily stage.
    void spendOnQuickClear(int count);
    void restoreAttempts(int times);

private:
    [[nodiscard]] Record entry() const { return kind_ == StageKind::Main ? listRow_ : listRow_["stage_master"]; }

    StageKind kind_;
    Record listRow_;
    int difficulty_;
    bool offersRestore_ = false;
};

/// For the flags that close something only by saying `false`.
[[nodiscard]] bool isFalse(const Record& flag);

} // namespace torva::quest
