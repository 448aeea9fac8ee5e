#pragma once

#include "old/union/rules/ranking_rules.hpp"
#include "old/union/union_scene.hpp"

#include <optional>

namespace torva::old::unions {

/// The ranking button of the hub, at its lower right; it opens the ranking window when the player still belongs.
void addRankingButton(UnionScene& scene, Group hub);
/// The ranking window over the hub: the members' ranking, and the unions' when the union shows it.
void openRankings(UnionScene& scene);
/// Asks for one ranking and draws it into the host when the reply comes; the offset moves the list down and shortens
/// it by as much.
void showRanking(UnionScene& scene, Group host, RankingType type, double offset = 0,
                 const std::optional<MissionStage>& stage = {});

/// A member's head in a round frame.
void addMemberHead(Group parent, const Record& favoritePartner, Point at);

} // namespace torva::old::unions
