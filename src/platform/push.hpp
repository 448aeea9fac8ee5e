#pragma once

#include "platform/owner.hpp"

#include <map>
#include <string>
#include <string_view>

/// The push-notification service. Its desktop form only logs. Until `init` nothing is stored or called back; after it
/// answers come on the next frame.
namespace torva::push {

using Tags = std::map<std::string, std::string>;

void init(std::string_view appId, std::string_view projectNumber);
void setDisplayInForeground(bool display);
void requestIds(Owner owner, std::function<void(const std::string& playerId, const std::string& pushToken)> onIds);
void sendTag(std::string_view key, std::string_view value);
void requestTags(Owner owner, std::function<void(const Tags&)> onTags);

} // namespace torva::push
