#pragma once

/// The title's and the account's request codes, for the client and the local server.
namespace torva::protocol::account {

enum class Code {
    Masters = 100,
    ChangedFiles = 101,
    Login = 102,
    UserRecord = 103,
    Leave = 104,
    DeviceReport = 105,
    PushPlayer = 110,
    Name = 200,
    TutorialState = 305,
    PrologueName = 4003,
    DeleteAccount = 9000,
};

} // namespace torva::protocol::account
