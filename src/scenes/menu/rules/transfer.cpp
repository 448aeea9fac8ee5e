/*
 * Checks what the player typed for an account transfer and turns the server's replies into a
 * message or a new account number. The functions keep no state, so the windows can call them at
 * any time and show the texts as they come.
 */
#include "scenes/menu/rules/transfer.hpp"

#include "base/utf8.hpp"
#include "core/request.hpp"

#include <fmt/format.h>

#include <algorithm>

namespace torva::menu {
namespace {

constexpr int unreadableReply = 900;
constexpr int turnedDown = 101;

TransferOutcome failedWith(int errorCode) {
    return {.failure = fmt::format("データの引継ぎに失敗しました\nエラーコード:{}", errorCode)};
}

} // namespace

std::string passwordHint() {
    return fmt::format("{}〜{}文字の半角英数字", shortestTransferPassword, longestTransferPassword);
}

bool hasOnlyPasswordCharacters(std::string_view password) {
    return std::ranges::all_of(
        password, [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'); });
}

std::string masked(std::string_view password) {
    return utf8::encode(std::u32string(utf8::length(password), U'●'));
}

std::optional<std::string> faultOfEntries(std::string_view code, std::string_view password) {
    if (code.empty()) return "引き継ぎコードを入力してください";
    if (password.empty()) return "引き継ぎパスワードを入力してください";
    if (!fitsInRequest(code) || !fitsInRequest(password)) return "使用できない文字が含まれています";
    return std::nullopt;
}

// A reply that is no map, or whose `result` is "error", is judged first: its own `messe` is shown,
// or a fixed communication error when that is empty. Only then does a general refusal count.
std::optional<std::string> refusalOfPassword(const Reply& reply) {
    if (!reply.data().isMap() || reply["result"].is("error")) {
        const std::string reason = reply["messe"].text();
        return reason.empty() ? "通信エラー\nエラーコード：I03" : reason;
    }
    if (reply.refused()) return reply.errorText();
    return std::nullopt;
}

// The first match decides. Error data from the server gives its own text; a missing `result` gives
// code 900; a zero `result` or a refusal gives 101. Even a success needs a `newUid` of at least 1,
// or it ends as 900.
TransferOutcome readTransferReply(const Reply& reply) {
    if (reply["__bastion"]["error_data"].present()) return {.failure = reply.errorText()};
    if (reply["result"].absent()) return failedWith(unreadableReply);
    if (reply["result"].number() == 0 || reply.refused()) return failedWith(turnedDown);
    const std::int64_t newUid = reply["newUid"].integer64();
    if (newUid < 1) return failedWith(unreadableReply);
    return {.newUid = newUid};
}

} // namespace torva::menu
