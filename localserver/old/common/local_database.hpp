#pragma once

#include "localserver/handler.hpp"

#include <string_view>
#include <vector>

/// The earlier script that fills the client's local database: what an earlier account owns (its item stacks, heroes
/// and equipment) and the earlier master tables.
namespace torva::server::old {

inline constexpr std::string_view localDatabaseScript = "localdbgetfunc.php";

/// One operation of an earlier script, chosen by the body's "t@<operation>".
struct ScriptOperation {
    std::string_view operation;
    Handler handler;
};

/// "getItems", "getHeros", "getEquips" and "getMasters".
[[nodiscard]] std::vector<ScriptOperation> localDatabaseOperations();

/// The rows of each player table as the reply carries them: {result "OK", "1": row, "2": row ...}.
[[nodiscard]] Record earlierItemRows(Player& player);
[[nodiscard]] Record earlierHeroRows(Player& player);
[[nodiscard]] Record earlierEquipRows(Player& player);
/// {result "OK", tables: {name: rows}} for every earlier master table.
[[nodiscard]] Record earlierMasterTables(const Call& call);

/// Gives an earlier account the heroes and equipment of a kit of "old/common/holdings.json", "starter" or "veteran",
/// in place of those it had, and adds the kit's items. A new earlier account is given the starter, the veteran its
/// own; an account that has none is given the starter the first time it asks for them.
void giveEarlierHoldings(Player& player, std::string_view kit);

} // namespace torva::server::old
