#pragma once

/// Moving an account to another device. Opening either window removes the one that stands.
namespace torva::menu {

/// On the device that holds the account: its code, and the setting of the password.
void newInheritingWindow();
/// On the new device: takes the code and the password, and starts again from the logo with that account.
void newInheritingDoneWindow();

} // namespace torva::menu
