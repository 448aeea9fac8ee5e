#pragma once

#include <functional>

namespace torva::old::home {

class HomeScene;

/// The home's windows that stand in files of their own: the present list, the profile card and the world chat. Each
/// feature that builds one sets its opener in its `install()`; until then the button says that it is not ready.
struct HomeWindows {
    std::function<void(HomeScene&)> presentWindow;
    std::function<void(HomeScene&)> nameChange;
    std::function<void(HomeScene&)> worldChat;
};

[[nodiscard]] HomeWindows& homeWindows();

} // namespace torva::old::home
