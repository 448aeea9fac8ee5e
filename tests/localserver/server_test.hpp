#pragma once

#include "base/receipt.hpp"
#include "base/strings.hpp"
#include "base/utf8.hpp"
#include "localserver/handler.hpp"
#include "localserver/local_server.hpp"

#include <gmock/gmock.h>

#include <atomic>

namespace torva::server {

/// A receipt of the gem sale as the earlier client uploads it, encoded for the form.
inline std::string gemReceipt(std::string_view transaction, std::string_view product = "torva.old.gem100") {
    const std::string proof = receipt::write({std::string(product), std::string(transaction)});
    return fmt::format("findCase@save&table@products&key@`id` = ''&values@pid={};opid=torva.old.gem100;inappid=2;"
                       "case=1;data={};sig={};state=10",
                       transaction, formEncoded(proof), receipt::signatureOf(proof));
}

/// A text, or anything that holds one, with a letter of the Japanese syllabaries in it; the long mark and the middle
/// dot count, since a Chinese text writes them as its own punctuation.
inline bool holdsKana(const Record& value) {
    const auto isKana = [](char32_t c) {
        return (c >= U'\u3040' && c <= U'\u30FF') || (c >= U'\u31F0' && c <= U'\u31FF') ||
               (c >= U'\uFF66' && c <= U'\uFF9F');
    };
    if (value.isText()) return std::ranges::any_of(utf8::decode(value.text()), isKana);
    return std::ranges::any_of(value.values(), [](const Record& part) { return holdsKana(part); });
}

/// A server in memory, on a clock that the test moves, that honours test purchases as a test build's own does.
class ServerTest : public testing::Test {
protected:
    explicit ServerTest(std::function<void(Registry&)> install = {})
        : server({.testPurchases = true, .clock = [this] { return now.load(); }, .install = std::move(install)}) {}

    [[nodiscard]] static std::string errorOf(const Record& reply) {
        return reply["__bastion"]["error_data"]["error_msg"].text();
    }
    [[nodiscard]] std::int64_t held(int uid, int no) { return server.account(uid)["stacks"][no].integer64(); }

    std::atomic<Timestamp> now = toTimestamp({.year = 2024, .month = 5, .day = 1, .hour = 12});
    LocalServer server;
};

} // namespace torva::server
