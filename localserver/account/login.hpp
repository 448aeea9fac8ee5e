#pragma once

#include "localserver/frame/answer.hpp"
#include "localserver/frame/forward.hpp"

#include <functional>

/// The login of a device, which each generation's title sends with the device's identifier as `oudid`.
namespace torva::server {

/// The login's `error_code` for a saved number that names another device's account while this device holds none of
/// that generation: the player may start anew or bring the account by its transfer code.
inline constexpr int foreignNumberCode = 2;

struct DeviceLogIn {
    Player* player = nullptr; ///< Null when refused.
    Refused refusal;
    std::int64_t minutesAway = 0;
};

/// The account that the request names, when it is the device's and of that generation; else the device's own of that
/// generation, a ready one that waits for any device, or a new one from `makeAccount`. A number of another device's
/// account finds this device's own, and is refused with `foreignNumberCode` when it has none. Notes the login on it.
[[nodiscard]] DeviceLogIn logInDevice(Call& call, bool earlier, const std::function<Player&(Call&)>& makeAccount);

/// For reports that the local server has no use for, such as the make of the device.
Answer acknowledge(Call& call);
/// Saves the tutorial state that the request carries, only ever forwards.
Answer saveTutorialState(Call& call);

} // namespace torva::server
