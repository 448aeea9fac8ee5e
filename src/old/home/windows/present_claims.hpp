#pragma once

#include "base/record.hpp"
#include "platform/display.hpp"

#include <functional>
#include <memory>

/// Claiming presents from the list: one, or all at once. A claim files the granted units and items, refreshes the
/// head bar, reopens the list, reveals a granted unit and says what arrived.
namespace torva::old::home {

/// Claims one present; the name is what the messages call it.
void presentGet(Group host, const Record& id, const std::string& name);
void presentAllGet(Group host);

/// Runs after each claim, where the home refreshes its badges, for as long as its owner keeps it.
using PresentBadgeCheck = std::shared_ptr<const std::function<void()>>;
void setPresentBadgeCheck(const PresentBadgeCheck& check);

/// Files what a claim granted: units into `partners` or `avatars` by `pid`, items through `SetUserData`.
void fileClaimed(const Record& reply);

} // namespace torva::old::home
