#pragma once

#include "platform/node.hpp"
#include "scenes/search/rules/area.hpp"

namespace torva::search {

/// The draggable map, on which the areas appear once the server has said which are open. `badges` has a member for each
/// area that is to be marked as new; `onChosen` hears the presses on open ones.
void showAreaMap(Group parent, const Record& badges, std::function<void(const Area&)> onChosen);

} // namespace torva::search
