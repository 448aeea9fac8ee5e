#pragma once

#include "core/reply.hpp"
#include "platform/owner.hpp"
#include "scenes/quest/rules/stage_offer.hpp"

namespace torva::quest {

// The hub and its pages.
void requestOverview(Owner owner, OnReply onReply);
void requestChapter(Owner owner, int chapterNo, OnReply onReply);
void requestDailyStages(Owner owner, OnReply onReply);
void requestCharaStages(Owner owner, OnReply onReply);
void requestTower(Owner owner, OnReply onReply);
void requestEventStages(Owner owner, OnReply onReply);
void requestEventEntrance(Owner owner, OnReply onReply);
void requestWorldRaid(Owner owner, OnReply onReply);

enum class RaidPeriod { Current = 1, Previous = 2 };
void requestRaidRanking(Owner owner, RaidPeriod period, OnReply onReply);

/// The replies' `times` is the new number of attempts.
void requestTowerRestore(Owner owner, OnReply onReply);
void requestDailyRestore(Owner owner, int dailyType, OnReply onReply);

struct QuickClear {
    int teamNo = 1;
    int count = 1;
    int chapterNo = 1;
    int position = 1; ///< Of the stage in its list.
};

/// Files the reply's items.
void requestQuickClear(Owner owner, const StageOffer& offer, const QuickClear& clear, OnReply onReply);

// A run of several areas.
struct RunPost;
void requestRun(Owner owner, const RunPost& run, OnReply onReply);
/// Files what the run has gathered.
void requestRetreat(Owner owner, OnReply onReply);
void requestDishUse(Owner owner, int teamNo, int slot, int charaNo, OnReply onReply);
void requestRows(Owner owner, int teamNo, const std::vector<int>& positions, OnReply onReply);

} // namespace torva::quest
