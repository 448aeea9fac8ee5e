#pragma once

#include "platform/node.hpp"
#include "scenes/home/rules/login_bonus_page.hpp"

namespace torva::home {

/// Presents the pages one after the other, above everything, and then calls back; at once when there are none.
void showLoginBonus(Group sceneRoot, std::vector<LoginBonusPage> pages, Action onEnd);

} // namespace torva::home
