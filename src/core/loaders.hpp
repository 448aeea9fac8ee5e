#pragma once

#include "core/reply.hpp"
#include "platform/owner.hpp"

#include <vector>

/// The requests that fill `APPMASTERS`, `DB_MASTER_DATA` and `USER_DATA`. What arrives is filed even when the owner has
/// gone; only the callback is skipped.
namespace torva {

enum class TransferTest { Run, Skip };

/// Loads the app-master record and updates the ticker. An unreadable reply, or an account that has moved to another
/// device, leads back to the logo instead, and `onLoaded` never runs.
void LoadMasterData(Owner owner, Action onLoaded = {}, TransferTest transferTest = TransferTest::Run);

/// Fetches master tables and files each under its name. `onReply` hears every reply; test it with `refused`.
void loadMasterTables(Owner owner, const std::vector<std::string>& tables, OnReply onReply = {});

/// One request of the login's master data.
struct MasterSet {
    std::vector<std::string> tables;
    bool filed = true;
};
/// The four sets that the title loads, in its order.
[[nodiscard]] std::vector<MasterSet> loginMasterSets();
void loadMasterSet(Owner owner, const MasterSet& set, OnReply onReply = {});

/// Fills `USER_DATA` from the login data. A reply that is `refused` leaves it alone, and reaches `onReply` too.
void LoadUserData(Owner owner, OnReply onReply = {});

/// An older unit's row of the table `roles`. When the cache lacks it, gives nothing and fetches the table for
/// `onReply`, without filing it.
Record _getPartnerMaster(Owner owner, const Record& number, OnReply onReply = {});

} // namespace torva
