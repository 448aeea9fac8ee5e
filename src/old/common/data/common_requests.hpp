#pragma once

#include "core/request.hpp"

#include <string>
#include <vector>

/// The requests that every earlier feature sends alike, each built here once.
namespace torva::old {

enum class CommonCode {
    Masters = 100,
    TutorialSave = 4005,
    Badges = 5001,
};

/// The master tables by name: "reqcode@100&table@<names, comma-separated>".
[[nodiscard]] Request mastersRequest(const std::vector<std::string>& tables);
/// The tutorial's new state. The caller files it into `USER_DATA` where the step needs it at once.
[[nodiscard]] Request tutorialSaveRequest(int state);
/// The quiet check of what waits behind the buttons and tabs, "reqcode@5001&".
[[nodiscard]] Request badgeRequest();

} // namespace torva::old
