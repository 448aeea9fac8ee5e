#pragma once

#include "base/record.hpp"
#include "scenes/battle/rules/battle_type.hpp"

/// What is known of a battle before its first turn: the scene's post and the start reply.
namespace torva::battle {

inline constexpr int teamSlots = 4;

struct BattleSetup {
    BattleType type = BattleType::Normal;
    Record teamNo = 1;
    Record postedStageNo;
    Record areaCount = 1;
    Record gid;
    bool arenaDebug = false;

    Record teamData;
    Record stageData;
    /// The table `chara_master`, from which characters take their kinds. The scene supplies it.
    Record charaMaster;

    int chapterNo = 0;
    int stageNo = 0;
    int difficult = 1;
    int eventNo = 0;
    int continueCost = 0;
    std::string mapBg;
    Record stageEffects; ///< By wave number.
    Record bgmList;      ///< By wave number.
    std::optional<int> turnLimit;
    bool suddenDeathOn = true;
    int suddenDeathTurn = 20;
    std::string suddenDeathText = "稼働限界のため受けるダメージが(rate%)上昇";

    Record clearCount;
    Record raidNo;
    bool rareMonster = false;
    Record userData; ///< The two sides of the arena intro, each with its `team`.
    Record vsUserData;
    Record arenaNo;
    Record winRewardNo;
    Record dummyNo;

    [[nodiscard]] const BattleTypeInfo& info() const { return infoOf(type); }
    [[nodiscard]] int totalWave() const;
    [[nodiscard]] std::vector<Record> enemiesOfWave(int waveNo) const;
};

/// Nothing when the post names an unknown type. A debug battle is complete with its post.
[[nodiscard]] std::optional<BattleSetup> readPost(const Record& post);

/// Takes from a successful start reply the fields that the battle's type reads.
void readStartReply(BattleSetup& setup, const Record& reply);

/// The records of a start reply to be filed into the user's data.
[[nodiscard]] std::vector<Record> startGrants(BattleType type, const Record& reply);

} // namespace torva::battle
