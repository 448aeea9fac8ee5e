#pragma once

#include "core/local_database.hpp"
#include "platform/owner.hpp"

/// The earlier local database: the player's items, heroes and equipment and the earlier master tables, kept on the
/// device in one SQLite file. Every value is bound, and table and column names come from `local_tables.hpp` alone.
namespace torva::old {

/// Whether the device has the table: one of the known shapes, made by a filling or a reload.
[[nodiscard]] bool hasLocalTable(std::string_view table);

/// A query: "NoData" when no row matches, the row itself for a limit of 1, else the list of rows. A table given in
/// its base name is read from its language variant when the language and the app-master record ask for one.
[[nodiscard]] Record getDBdataSQLite(const LocalQuery& query);

/// Records what a reply changed: "items" with `add` {no, qty}, "equips" or "heroes" with `save` (a record). Gives
/// the item change's result; false when nothing could be written.
Record controllLocalDB(std::string_view table, const Record& change);
/// Adds the signed change to the item's stack, making the stack for a change of 0 or more: {no, afterQty}.
Record controllLocalItems(const Record& no, const Record& change);

/// Direct writes of the flag tables' users ("tutoChecks", "advChecks"): the fields that are columns of the table, in
/// the rows where the conditions hold, or in a new row. False for a table the device lacks, or a refused statement.
bool updateLocalRows(std::string_view table, const Record& values, const std::vector<LocalCondition>& where);
bool addLocalRow(std::string_view table, const Record& row);

/// Refills "items", "heroes" or "equips" from the server. The old rows stay until a reply brings the new ones, and a
/// refused reply leaves them; `onDone` runs in either case, bound to the owner. Any other table does nothing.
void localDBreload(Owner owner, std::string_view table, Action onDone, bool showLoading = true);
/// Replaces a player table with the rows of a reload's reply, in one transaction; false for a refused reply, which
/// changes nothing.
bool fillPlayerTable(std::string_view table, const Record& reply);

/// The first filling of the master tables from the server, which also refreshes `HEROMASTER` and `ITEMMASTER`;
/// `onDone` runs whether or not the server answered.
void fillLocalMasters(Owner owner, Action onDone, bool showLoading = true);
/// Replaces each master table that the reply's `tables` holds, in one transaction; false for a refused reply.
bool fillMasterTables(const Record& reply);

/// What the earlier login does once the account is known: the masters, then items, heroes and equipment, one after
/// the other as the earlier flows chain their reloads; `onDone` runs at the end, whatever the server answered.
void prepareLocalDatabase(Owner owner, Action onDone, bool showLoading = true);

/// Reads `HEROMASTER` and `ITEMMASTER` again from the local tables, in the language's variant where there is one.
void loadMasterCaches();

/// Answers the upcalls through which the live floors read the local database.
void installLocalDatabase();

} // namespace torva::old
