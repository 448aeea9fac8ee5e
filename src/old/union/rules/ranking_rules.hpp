#pragma once

#include "base/geometry.hpp"
#include "base/record.hpp"
#include "core/request.hpp"

#include <optional>
#include <string>

/// What the rankings decide without drawing anything.
namespace torva::old::unions {

/// The kinds of ranking: damage in one mission, the members' weekly contribution, the unions now and before.
enum class RankingType { Damage = 1, Members = 2, Unions = 3, EarlierUnions = 4 };

/// One stage of one mission, as a damage ranking names it.
struct MissionStage {
    Record chapter;
    Record stage;
    Record startTime;
};

[[nodiscard]] Request rankingRequest(const Record& gid, RankingType type,
                                     const std::optional<MissionStage>& stage = {});
[[nodiscard]] Request unionDetailRequest(const Record& gid);

/// The rows shown: `member`, then the own union's row when the reply has one.
[[nodiscard]] Record rankingRows(const Record& reply);
/// The top of a union row in the list: 90 a row, and 20 further down for a rank beyond the top ten.
[[nodiscard]] double unionRowTop(int index, const Record& rank);
/// "クリア報酬の数が50%UP" for a fraction 0.5 under "bonus1"; empty beyond the third place, without a bonus, or for
/// a member who dealt no damage.
[[nodiscard]] std::string damageBonusText(const Record& tableData, int position, const Record& totalDamage);
/// A damage of "" is none.
[[nodiscard]] std::string damageText(const Record& totalDamage);
/// A reward's place in its tier's panel: five to a row, 45 apart, a new row after every fifth.
[[nodiscard]] Point rewardIconPlace(int index);
[[nodiscard]] std::string periodLine(const Record& reply);
[[nodiscard]] std::string leastRank(const Record& reply);

} // namespace torva::old::unions
