#pragma once

/// Moving an account to another device. Opening either window removes the one that stands.
namespace torva::menu {

/// Where the windows' parts stand, from the window's centre.
struct TransferLayout {
    double panelWidth = 420;
    double boxWidth = 220; ///< The code's, the password's and the entry fields.
    /// The centre of the code's and the password's boxes, which leave room on their right for the code's renewal.
    double boxX = 0;
    double renewX = 152;    ///< The code's renewal button, right of its box and inside the panel.
    double textWidth = 400; ///< The widest that a line of text may be.
    /// How far the panel stands above the screen's centre, clear of the back button in the corner beneath it.
    double lift = 0;
};
/// For the landscape screen.
inline constexpr TransferLayout landscapeTransfer{};
/// For the earlier generation's portrait screen of 320 across.
inline constexpr TransferLayout portraitTransfer{
    .panelWidth = 310, .boxWidth = 156, .boxX = -30, .renewX = 96, .textWidth = 290, .lift = 24};

/// On the device that holds the account: its code, and the setting of the password.
void newInheritingWindow(const TransferLayout& layout = landscapeTransfer);
/// On the new device: takes the code and the password, and starts again from the logo with that account. Without a
/// layout, that of the screen's shape that shows.
void newInheritingDoneWindow();
void newInheritingDoneWindow(const TransferLayout& layout);

} // namespace torva::menu
