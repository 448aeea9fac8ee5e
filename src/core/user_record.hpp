#pragma once

#include "base/record.hpp"

namespace torva {

/// Overwrites `USER_DATA` from the login data. Collections are rebuilt, and a field that the data lack is erased.
void fileLoginData(const Record& login);

} // namespace torva
