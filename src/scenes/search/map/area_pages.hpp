#pragma once

#include "platform/node.hpp"
#include "scenes/search/rules/area.hpp"

/// The three pages of an area's window.
namespace torva::search {

/// `analyses` maps a booster's number to the analyses done.
void drawFairyPage(Group page, const std::vector<Find>& fairys, const Record& analyses);
void drawItemPage(Group page, const Area& area);
void drawBossPage(Group page, const Area& area);

} // namespace torva::search
