#pragma once

#include "base/record.hpp"
#include "core/upcalls.hpp"
#include "platform/node.hpp"

/// The windows that the menu, the chat and the home open, and other features own.
namespace torva {

/// Filled by scenes/menu. A window hides the badge that it is given once nothing waits any more.
struct MenuWindows {
    /// The tab is "daily" or "cumulations".
    Upcall<void(std::string_view tab, Node badge)> missionMenu;
    Upcall<void(Node badge)> presentWindow;
    Upcall<void()> menuWindow;
    Upcall<void()> newsWindow;
};

/// Filled by scenes/guild.
struct ProfileWindows {
    /// `hameCharaFunc` may be empty.
    Upcall<void(const Record& uid, int teamType, Action hameCharaFunc)> showUserInfo;
};

/// Filled by scenes/team.
struct BagWindows {
    /// The list of all items, with that as its way back.
    Upcall<void(Action backFunc)> openItemList;
};

} // namespace torva
