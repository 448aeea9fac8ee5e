#pragma once

#include "base/record.hpp"

#include <optional>

/// The client's copies of what the server owns. They belong to the run, so each test starts with fresh ones.
namespace torva {

/// The player: identity, currencies, and the collections `items`, `equips`, `charas`, `fairys` and so on.
[[nodiscard]] Record& USER_DATA();
/// Master tables by name, each a map from a record's number to the record.
[[nodiscard]] Record& DB_MASTER_DATA();
/// The server-side settings; absent until the title has loaded them.
[[nodiscard]] Record& APPMASTERS();
/// The account number: nothing before the title has read it, and -1 before an account exists.
[[nodiscard]] std::optional<std::int64_t>& UID();

/// A whole master table, or one row of it; absent when there is none.
[[nodiscard]] Record _getMaster(std::string_view table);
[[nodiscard]] Record _getMaster(std::string_view table, const Record& number);

/// Files one granted record into the collection that its number belongs to, replacing what stood there, and
/// recomputes `totalDia`. Screens therefore keep the ids of owned records, not the records. While an earlier scene
/// shows, research books (30001 to 32999) are items, as that generation reads them.
void SetUserData(const Record& record = {});
/// Files a record, or every record of a collection, however deeply the collections nest.
void fileGranted(const Record& records);

/// How many of an item the player holds.
[[nodiscard]] double itemCount(int itemNo);

inline constexpr int tutorialFinished = 1000;
/// Whether the tutorial state is known and still below the limit.
[[nodiscard]] bool tutorialCheck(int limit = tutorialFinished);

} // namespace torva
