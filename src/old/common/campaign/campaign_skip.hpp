#pragma once

#include "base/geometry.hpp"
#include "base/record.hpp"
#include "platform/owner.hpp"

#include <functional>
#include <string>

/// The earlier campaign skip: tickets spent to finish runs of a quest cleared with three stars, without a battle. The
/// drops and the tickets are filed into the local database, the head bar is reloaded, and the runs are shown one by
/// one in a scrolling window.
namespace torva::old {

/// One ticket a run.
inline constexpr int skipTicketItem = 29010001;

/// The toast for a refused skip: `messe` first, then the words of the reason; empty for a reason that has none.
[[nodiscard]] std::string skipRefusalText(const Record& reply);

/// Where the drop of a run stands, counted from 1: five a row from x 70, 45 apart, the second row 45 lower.
[[nodiscard]] Point skipDropPosition(int index, double cursor);
/// How far the cursor moves after a run: 150 with more than five drops, else 100.
[[nodiscard]] double skipRunHeight(int drops);

/// Opens the level-up view after a skip that raised the level; the level-up window sets it.
[[nodiscard]] std::function<void(Owner scene, const Record& levelup)>& skipLevelUpView();

struct SkipDone {
    int newQty = 0; ///< The tickets left.
};

/// Sends the skip; after a success, once the player closes the results, `onDone` hears the tickets left.
void runSkipCamp(Owner scene, int campaignNo, int runs, std::function<void(const SkipDone&)> onDone);

} // namespace torva::old
