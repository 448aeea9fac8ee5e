#pragma once

/// The battle's request codes that stand apart from its kinds' own start and result codes, for the client and the
/// local server.
namespace torva::protocol::battle {

enum class Code {
    Retreat = 501,
    Continue = 611,
};

} // namespace torva::protocol::battle
