#pragma once

/// The earlier login's request codes, for the client and the local server.
namespace torva::protocol::old::login {

enum class Code {
    Login = 2000,
    DeviceReport = 2011,
    TutorialSave = 4005,
    PushPlayer = 4212,
};

} // namespace torva::protocol::old::login
