#pragma once

#include "platform/owner.hpp"

#include <string>
#include <vector>

/// What the warehouse and the unit scene need before they build: the earlier account's user record and the master
/// tables they read. The earlier title loads both; a scene entered another way (the bench) loads what is missing.
namespace torva::old::growth {

/// Whether `USER_DATA` is the earlier account's record.
[[nodiscard]] bool holdsEarlierRecord();

/// Loads the user record unless it is the earlier account's, then the tables that the cache lacks, then `onReady`,
/// which also runs when a reply was refused (a table it lacks stays missing).
void prepareEarlierState(Owner owner, std::vector<std::string> tables, Action onReady);

} // namespace torva::old::growth
