#pragma once

#include "platform/owner.hpp"

/// The squad and growth screens read each unit's statuses, which the login's unit records lack: the unit list
/// (request 4016) brings them.
namespace torva::old::growth {

/// Asks for the unit list when a unit lacks its `status`, and takes each row's grade, statuses and limit-break values
/// into the unit of its `pid`; then `done`, also after a refusal, which changes nothing.
void takeUnitStatuses(Owner owner, Action done);

} // namespace torva::old::growth
