#pragma once

#include "old/union/union_scene.hpp"

#include <string>

/// The union's missions: the hub's mission button and first-visit guide, the start window with the stage choice, the
/// running mission's information and the damage ranking.
namespace torva::old::unions {

/// Reloads the union and shows the screen that the mission state asks for.
void missionStartWindow(UnionScene& scene);
/// The officers' choice of the mission that the union takes on next.
void stageSelect(UnionScene& scene, const std::string& hint);
void missionInfo(UnionScene& scene);
void damageRanking(UnionScene& scene);

/// The hub's mission button.
void addMissionButton(UnionScene& scene, Group hub);
/// The first-visit guide of the hub, when it is due.
void startUnionGuide(UnionScene& scene);

/// A full-screen layer of the mission windows, which swallows what lands on it.
Group missionLayer(Group parent);
/// A left-aligned outlined line.
void addMissionLine(Group parent, std::string_view text, Point at, double size = 10, Color colour = white);

/// Keeps the shown time left of the running stage current while the text stands.
void keepCounting(UnionScene& scene, Text text);

/// The pictures of the union-experience icon, as the last union reply named them.
struct UnionExpArt {
    std::string path = "image/ui/union/unionexp.png";
    std::string background = "image/document/icon/frame/quality4_BG.png";
};
[[nodiscard]] UnionExpArt& unionExpArt();

/// A boss's or a character's figure, by the model of its master record; nothing when the record has no model.
Group missionFigure(Group parent, const Record& record, bool boss);

} // namespace torva::old::unions
