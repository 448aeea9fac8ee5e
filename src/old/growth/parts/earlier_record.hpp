#pragma once

#include "base/record.hpp"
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

/// Switches to an earlier scene by its name without the prefix. While the generation lacks that scene the player is
/// told so and stays, rather than leaving for the live scene of the same name.
void openEarlierScene(std::string_view name, const Record& post = {});

} // namespace torva::old::growth
