#pragma once

#include "localserver/local_server.hpp"

#include <vector>

namespace torva {

/// One way for a request to fail once, named for the test's trace.
struct FailedReply {
    const char* what;
    server::Fault fault;
};

/// The replies that must never count as success: a refusal, an empty body and JSON of another shape.
inline std::vector<FailedReply> failedReplies() {
    return {{"a refusal", server::Fault::refusal("だめ", 1)},
            {"an empty body", {.body = "", .times = 1}},
            {"JSON of another shape", {.body = R"([0, "", {"code": [1]}])", .times = 1}}};
}

} // namespace torva
