#pragma once

#include "platform/push.hpp"
#include "scenes/title/requests.hpp"

/// Making this device known to the push service, and its identifier there to the game server.
namespace torva::title {

/// The project number is for Android alone.
void OneSignalInitFunc(std::string_view appId, std::string_view projectNumber);
/// These three do nothing while the service is not available.
void loadOneSignalPlayerID(std::function<void(const std::string& playerId, const std::string& pushToken)> onIds);
void sendOneSignalTag(std::string_view key, std::string_view value);
void loadOneSignalAllTags(std::function<void(const push::Tags&)> onTags);

/// When the app-master record names the service.
void startPushService();
/// After a login. It runs on by itself, also past the title's end. `report` tells the game server of a new identifier.
void registerForPush(std::function<void(std::string_view playerId)> report = reportPushPlayer);

} // namespace torva::title
