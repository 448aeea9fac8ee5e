#pragma once

#include "platform/owner.hpp"

/// The tutorial's and the first visit's steps in the gacha scene. Each does nothing unless it is due.
namespace torva::shop::gacha {

void guideView(Owner scene);
void guideList(Owner scene, bool logosShown);
void guideDetail();
void guideConfirmation();
/// The lesson ends with a roll that went through, even when the scene has gone before its reply.
void guideRolled(Owner scene);
void guideResult();

} // namespace torva::shop::gacha
