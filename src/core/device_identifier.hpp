#pragma once

#include <string>
#include <string_view>

/// The device's name for itself towards a server: the key to its account, saved once per server.
namespace torva {

/// An upper-case version 4 UUID, "-", and the Unix time of its making.
[[nodiscard]] std::string newDeviceIdentifier();

/// Whether a saved identifier bears the marks of damage: emptied, unreadable (not UTF-8, or holding control
/// characters), unable to reach the server as it stands (a space at either end, "&" or "@"), or begun in the form
/// that `newDeviceIdentifier` makes and not that form whole (cut short, or with more than the time at its end). One of
/// another form is not: an older client or another platform may have saved it, and the server knows the device by it.
[[nodiscard]] bool isDamagedDeviceIdentifier(std::string_view identifier);

/// The server has refused this run's login of the device.
void noteLoginRefused();
/// Whether the saved identifier counts as damaged: the server refused its login and it bears the marks of damage.
/// Only such a one is replaced without the player's choice; one that the server may yet accept is kept.
[[nodiscard]] bool deviceIdentifierDamaged();

} // namespace torva
