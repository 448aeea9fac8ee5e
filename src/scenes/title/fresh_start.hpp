#pragma once

#include "core/reply.hpp"
#include "platform/owner.hpp"

/// The way on for a device that the server cannot know as its account's: its saved identifier is damaged, or its
/// saved number names another device's account. Both titles offer it.
namespace torva::title {

/// The login's `error_code` for a number of another device's account while this device holds none.
inline constexpr int foreignNumberCode = 2;

/// Whether a refused login is one of those; notes any refusal first, which is what lets a damaged identifier count as
/// such.
[[nodiscard]] bool needsFreshStart(const Reply& loginReply);
/// "新しく始める" asks once more, then starts afresh (`startAfresh`) and logs in again with `logIn`; "引き継ぐ" opens
/// the transfer. Declining the new start asks again.
void offerFreshStart(Owner owner, const Reply& loginReply, std::function<void()> logIn);

} // namespace torva::title
