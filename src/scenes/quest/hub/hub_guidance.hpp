#pragma once

#include "platform/owner.hpp"

/// What the navigator says and points at in the quest scene. Each does nothing when its moment has not come.
namespace torva::quest {

/// `chaptersShown`: the chapter list stands over the hub, and points at its own row.
void guideTutorialOnHub(Owner owner, bool chaptersShown = false);
/// Also ends the tutorial, at its last step.
void guideTutorialOnChapterList();
void guideTutorialOnStagePage();

void guideFirstHubVisit(Owner owner);
/// Two lines and a banner, whose keys begin with the prefix.
void guideFirstPageVisit(Owner owner, std::string_view screen, std::string_view keyPrefix);

} // namespace torva::quest
