#pragma once

#include "core/reply.hpp"
#include "platform/owner.hpp"
#include "scenes/home/rules/login_bonus_page.hpp"

namespace torva::home {

enum class SandboxGrant { Charas = 9001, Boosters = 9002, Items = 9004, Equipment = 9006, Avatars = 9008 };

void requestHomeData(Owner owner, OnReply onReply);
/// Files today's gifts. There are no pages when there is no bonus, or the request has failed.
void requestLoginBonus(Owner owner, std::function<void(std::vector<LoginBonusPage>)> onPages);
void requestSandboxGrant(SandboxGrant grant);

} // namespace torva::home
