#pragma once

#include "core/reply.hpp"

/// What may be typed for an account transfer, and what its replies mean.
namespace torva::menu {

inline constexpr int longestTransferPassword = 16;
/// The server refuses a shorter password; the hint under the password box says so before the player tries.
inline constexpr int shortestTransferPassword = 6;

/// "6〜16文字の半角英数字": the lengths and the letters that a password may have.
[[nodiscard]] std::string passwordHint();

/// ASCII letters and digits only; the empty password passes.
[[nodiscard]] bool hasOnlyPasswordCharacters(std::string_view password);
/// One mark a character.
[[nodiscard]] std::string masked(std::string_view password);
/// Why the entries cannot be sent; nothing when they can.
[[nodiscard]] std::optional<std::string> faultOfEntries(std::string_view code, std::string_view password);

/// Why the password was not set; nothing when it was.
[[nodiscard]] std::optional<std::string> refusalOfPassword(const Reply& reply);

struct TransferOutcome {
    std::optional<std::int64_t> newUid; ///< Of a success alone.
    std::string failure;
};

[[nodiscard]] TransferOutcome readTransferReply(const Reply& reply);

} // namespace torva::menu
