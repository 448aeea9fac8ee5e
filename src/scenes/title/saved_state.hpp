#pragma once

#include <string>

/// What the device remembers between runs: who it is, whose account it holds, and its small settings.
namespace torva::title {

/// Sets `SERVER_NO`, the device identifier, `UID`, the first-visit flags and the display options from their files. A
/// device that has no identifier for this server gets one.
void loadSavedState();

/// Whether the saved device identifier was damaged or lost while an account number was kept, so that the server
/// cannot know this device as the account's.
[[nodiscard]] bool deviceIdentifierLost();
/// Forgets the account number, so that the next login makes a new account, and saves a new identifier in place of a
/// damaged or lost one.
void startAfresh();

/// As text, since the account switch stores whatever was typed.
void saveAccountNumber(std::string_view number);
void selectServer(int serverNo);

/// What was last typed into the account-number field or the prologue's name field, which show it again.
[[nodiscard]] std::string& lastTypedText();

} // namespace torva::title
