#pragma once

#include "base/record.hpp"
#include "core/request.hpp"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

/// What the union's missions decide without drawing anything.
namespace torva::old::unions {

/// Exactly the boolean true: neither 1 nor the text "true".
[[nodiscard]] bool isExactlyTrue(const Record& value);
/// `mission_open` as the scene keeps it: true is 1, false is 3, a number stays as sent.
[[nodiscard]] Record missionOpenOf(const Record& sent);

/// Which screen the mission start window shows after a good reply.
enum class MissionScreen { Closed, NoMission, Running, Start };
[[nodiscard]] MissionScreen missionScreen(const Record& missionOpen, const Record& chapterData,
                                          const Record& unionInfo);

/// Whether the mission start window must build the hub beneath it before it shows a message: it does whenever it
/// shows no screen of its own and nothing lies beneath, so that the message never closes onto an empty scene.
[[nodiscard]] bool needsHubBeneath(bool loadSucceeded, MissionScreen screen, bool hubShown);

/// The members' count at which a wish starts the mission: `mission_start_num`, 5 when the union sends none.
[[nodiscard]] int membersNeeded(const Record& unionInfo);
/// Whether a member's wish completes the group, and so asks for a confirmation first.
[[nodiscard]] bool wishStartsMission(const Record& unionInfo);

/// A stage's record by its number from 1; absent beyond the list.
[[nodiscard]] Record stageOf(const Record& chapterData, const Record& stageNo);
/// The time left of the stage being fought, never below 0.
[[nodiscard]] double secondsLeft(const Record& chapterData, const Record& unionInfo, std::int64_t now);

/// The post that sends the player to the squad scene for a sortie.
[[nodiscard]] Record sortiePost(const Record& unionInfo);

/// A node of the stage choice list.
struct MissionNode {
    bool locked = false;            ///< Beyond the newest mission: greyed, and not chosen.
    bool newest = false;            ///< The "new" badge.
    bool current = false;           ///< The mission taken on now: it flashes under the favourite character.
    std::array<bool, 3> litMarks{}; ///< The marks towards the next node; none after the last.
    bool hasMarks = false;
};
[[nodiscard]] MissionNode missionNode(int n, const Record& unionInfo);

/// The favourite character, 16 when the player has none.
[[nodiscard]] int favouriteCharacter(const Record& favoritePid);
/// The record whose figure stands for the favourite: its own in `roleResources`, or, for a number that names none
/// there but one of the player's `partners` (the number of a unit held), that unit's character's.
[[nodiscard]] Record favouriteFigure(int favourite, const Record& partners, const Record& roleResources);

/// One line of the past damage rankings: a heading for a challenge, or an entry for one stage of one mission.
struct PastLine {
    bool heading = false;
    std::int64_t time = 0; ///< Of the challenge for a heading, of the stage for an entry.
    int mission = 0;
    int stage = 0;
};
[[nodiscard]] std::vector<PastLine> pastLines(const Record& rankingList, const Record& unionInfo);
[[nodiscard]] std::string challengeDate(std::int64_t seconds);

[[nodiscard]] Request startRequest();
[[nodiscard]] Request chooseMissionRequest(const Record& gid, int mission);
[[nodiscard]] Request pastRankingsRequest(const Record& gid);

} // namespace torva::old::unions
