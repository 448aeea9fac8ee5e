#pragma once

#include <string>
#include <string_view>

/// The device's name for itself towards a server: the key to its account, saved once per server.
namespace torva {

/// An upper-case version 4 UUID, "-", and the Unix time of its making.
[[nodiscard]] std::string newDeviceIdentifier();

/// Whether a saved identifier is one that a client wrote: of the form that `newDeviceIdentifier` makes, or the one
/// that earlier versions left in "uuid". A file that has been damaged or emptied is not.
[[nodiscard]] bool isSoundDeviceIdentifier(std::string_view identifier);

} // namespace torva
