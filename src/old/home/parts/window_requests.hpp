#pragma once

#include "core/request.hpp"
#include "protocol/old/home.hpp"

/// The requests of the home's windows and of the base. Typed text goes through `Request::text`, which drops the
/// item separators, so that no message or name can add an item or change another.
namespace torva::old::home {

using WindowCode = protocol::old::home::Code;

[[nodiscard]] Request chatOpening();
/// The quiet poll for new messages; `timeUpdate` while the window still shows.
[[nodiscard]] Request chatPoll(bool timeUpdate);
[[nodiscard]] Request chatPost(std::string_view message);
[[nodiscard]] Request chatDelete(const Record& messageTime, const Record& uid);
[[nodiscard]] Request userCard(const Record& uid);
[[nodiscard]] Request blockUser(const Record& uid);
[[nodiscard]] Request unionApplication(const Record& gid);

[[nodiscard]] Request presentList();
[[nodiscard]] Request presentClaim(const Record& id);
[[nodiscard]] Request presentClaimAll();
[[nodiscard]] Request newsList();
[[nodiscard]] Request rename(std::string_view name);

[[nodiscard]] Request baseStatus();
/// A facility's collection (`gen` 1 and the amount), level-up and completion, by the facility's own codes.
[[nodiscard]] Request facilityCollect(int code, double amount);
[[nodiscard]] Request facilityLevelUp(int code, int level, double amount);
[[nodiscard]] Request facilityComplete(int code, int level);

} // namespace torva::old::home
