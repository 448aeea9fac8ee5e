#pragma once

#include "base/geometry.hpp"
#include "base/record.hpp"

#include <map>
#include <optional>
#include <vector>

/// A run through a stage of several areas, as the map shows it. Areas and slots are counted from 1.
namespace torva::quest {

struct RunPost {
    int chapterNo = 0;
    int stageNo = 0;
    int difficult = 1;
    int teamNo = 1;
    std::optional<int> dailyType;
    std::optional<int> eventNo;

    [[nodiscard]] static RunPost from(const Record& post);
};

struct Run {
    std::vector<Record> areas;
    int cleared = 0; ///< Always leaves an area to be fought.
    Record party;
    Record drops;
    Record specialDrops;
    bool storyPending = false;

    /// Nothing for a reply without areas. The first lessons of the tutorial decide how far the run has come.
    [[nodiscard]] static std::optional<Run> from(const Record& reply, int tutorialState);

    [[nodiscard]] int areaCount() const { return static_cast<int>(areas.size()); }
    [[nodiscard]] int nextArea() const { return cleared + 1; }
    /// The story to be played first; the boss area never has one.
    [[nodiscard]] std::optional<int> dueStory() const;
    [[nodiscard]] Record battlePost(const RunPost& post) const;
    /// The counts of the gathered items, by ascending number.
    [[nodiscard]] std::map<int, double> mergedDrops() const;

    /// Places on the chain, from its origin. Area 0 is the start.
    [[nodiscard]] Point nodePlace(int area) const;
    [[nodiscard]] Point tokenPlace(int area) const;
};

/// How far the token is on its way to the next node.
enum class Walk { Idle, Walking, Paused, Arrived };

/// Only a token that has not arrived can be started, resumed or held.
[[nodiscard]] constexpr Walk afterGo(Walk walk) {
    return walk == Walk::Arrived ? walk : Walk::Walking;
}
[[nodiscard]] constexpr Walk afterHold(Walk walk) {
    return walk == Walk::Walking ? Walk::Paused : walk;
}

inline constexpr int frontRow = 1;
inline constexpr int backRow = 2;

[[nodiscard]] bool isMember(const Record& slot);
void switchRow(Record member);
/// The row of every slot; an empty slot keeps the one that the party has stored.
[[nodiscard]] std::vector<int> positionList(const Record& party);

/// For an entry [dish, used mark] of the party's `use_item`.
[[nodiscard]] bool isCarried(const Record& entry);
/// By the dish's row of `dinner_master`.
[[nodiscard]] bool dishSuits(const Record& dish, const Record& member);

} // namespace torva::quest
