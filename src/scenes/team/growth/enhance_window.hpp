#pragma once

#include "base/record.hpp"
#include "platform/owner.hpp"

namespace torva::team {

/// The window in which a character is trained, given candy, updated, taught and ranked up. The record is the one in
/// `USER_DATA`, and `detail` the reply of its detail request. `onChange` runs after every success.
void charaEnhance(const Record& chara, const Record& detail, Action onChange);

} // namespace torva::team
