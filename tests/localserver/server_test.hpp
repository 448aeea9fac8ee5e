#pragma once

#include "localserver/handler.hpp"
#include "localserver/local_server.hpp"

#include <gmock/gmock.h>

#include <atomic>

namespace torva::server {

/// A server in memory, on a clock that the test moves.
class ServerTest : public testing::Test {
protected:
    explicit ServerTest(std::function<void(Registry&)> install = {})
        : server({.clock = [this] { return now.load(); }, .install = std::move(install)}) {}

    [[nodiscard]] static std::string errorOf(const Record& reply) {
        return reply["__bastion"]["error_data"]["error_msg"].text();
    }
    [[nodiscard]] std::int64_t held(int uid, int no) { return server.account(uid)["stacks"][no].integer64(); }

    std::atomic<Timestamp> now = toTimestamp({.year = 2024, .month = 5, .day = 1, .hour = 12});
    LocalServer server;
};

} // namespace torva::server
