#pragma once

#include <functional>

#include "base/record.hpp"
#include "platform/node.hpp"

namespace torva::old::home {

class HomeScene;

/// The picture under each page, as large as the screen.
inline constexpr const char* loginBonusBackdrop = "image/ui/bg/BG_common.png";

/// Asks for today's login bonus (5010), files what it granted and plays a page a campaign; after the last, or at once
/// without a bonus, the idle reward is handed out, and after the pages the news window opens; `then` runs last.
void showLoginBonus(HomeScene& scene, std::function<void()> then = {});

/// The pages of a reply, one after another, then `onEnd`. A page ends once, however often it is asked to.
void playLoginBonusPages(Group layer, std::vector<Record> campaigns, std::function<void()> onEnd);

} // namespace torva::old::home
