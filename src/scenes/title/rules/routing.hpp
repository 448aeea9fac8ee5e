#pragma once

#include "base/record.hpp"

/// Where a player goes after the login.
namespace torva::title {

enum class Road {
    NameEntry,
    AtOnce,
    AfterDownload,
    AfterResumeOffer, ///< The downloads come first here too.
};

struct Route {
    Road road = Road::AtOnce;
    std::string_view scene = "mode_home";
};

[[nodiscard]] Route routeFor(int tutorialState);

/// The map's post that resumes an interrupted run; absent when the user record's `stage` holds none.
[[nodiscard]] Record resumePost(const Record& stage);

} // namespace torva::title
