#pragma once

#include "localserver/handler.hpp"

namespace torva::server::home {

Answer readChat(Call& call);
Answer sendChatMessage(Call& call);
Answer deleteChatMessage(Call& call);
/// Tells the log channel of what is worth everyone's notice.
void logAchievement(Player& player, const Event& event);

Answer receiveLoginBonus(Call& call);

} // namespace torva::server::home
