#pragma once

#include "platform/node.hpp"

/// The earlier generation's signs of waiting, and its refresh hook.
namespace torva {

/// Blocks the scene with a pulsing message, in place of any earlier one. The message "del" only removes that, and
/// gives true.
bool setInfomation(std::string_view message);

/// A turning mark with "Loading..." over it.
Group newLoadingImg(Group parent);

/// Installs the hook that the gold exchange calls when it closes after an exchange; without one, clears it.
void setChargeFunc(Owner owner = {}, Action hook = {});
/// Runs the hook, if there is one and its owner lives.
void chargeFunc();

} // namespace torva
