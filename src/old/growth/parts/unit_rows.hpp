#pragma once

#include "platform/owner.hpp"

/// The squad and growth screens read each unit's statuses, which the user record's units carry; where one lacks them,
/// the unit list (request 4016) brings them.
namespace torva::old::growth {

/// Asks for the unit list when a unit lacks its `status`, and files its rows as the unit scene does; then `done`, also
/// after a refusal, which changes nothing.
void takeUnitStatuses(Owner owner, Action done);

} // namespace torva::old::growth
