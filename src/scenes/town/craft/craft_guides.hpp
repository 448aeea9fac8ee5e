#pragma once

#include "core/reply.hpp"
#include "platform/owner.hpp"

/// The workshop's share of the tutorial, and its help. Each does nothing when it is not due.
namespace torva::town {

void pointAtCreateMode();
void pointAtCreateButton();
/// The lesson ends with a piece made, even when the player has left before the reply; after a failure its pointer
/// stays on the button for another try. `onReply` is the owner's.
[[nodiscard]] OnReply endingCreateLesson(Owner owner, OnReply onReply);
/// Ends in the home scene.
void playAfterFirstCreation();

/// Gives whether it plays.
bool playSynthesisHelp();

} // namespace torva::town
