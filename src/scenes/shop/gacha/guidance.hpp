#pragma once

#include "platform/display.hpp"

/// The tutorial's and the first visit's steps in the gacha scene. Each does nothing unless it is due.
namespace torva::shop::gacha {

void guideView(Owner scene);
void guideList(Owner scene, bool logosShown);
void guideDetail();
void guideConfirmation();
/// The lesson's draw needs the crystals that a new account is given. A player who has spent them, so that no roll of
/// the gacha can be paid, is not held at it: once the window that tells the shortage has gone, the lesson passes on
/// without the draw.
void guideShortage(Owner scene, Node window);
/// The lesson ends with a roll that went through, even when the scene has gone before its reply.
void guideRolled(Owner scene);
void guideResult();

} // namespace torva::shop::gacha
