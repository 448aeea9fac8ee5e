#pragma once

#include "base/record.hpp"
#include "platform/owner.hpp"

namespace torva {

/// Lists rewards, each [item number, quantity], under the title "報酬".
void makeGetRewardWindow(Owner owner, const Record& rewards, Action onClose = {});

struct EquipWindowOptions {
    Record before; ///< The first piece as it was: its abilities then face the new ones.
    std::string text = "成功";
};

/// Shows granted records with the abilities of the first: `makeEquipWindow(*this, reply["equipstatus"], {.text =
/// "獲得"})`.
void makeEquipWindow(Owner owner, const Record& records, const EquipWindowOptions& options = {}, Action onClose = {});

/// The workshop's presentation of a piece of work. It shows nothing and ends at once.
void craftAnime(const Action& onEnd = {});

} // namespace torva
