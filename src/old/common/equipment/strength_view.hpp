#pragma once

#include "base/record.hpp"
#include "toolkit/popup.hpp"

#include <functional>
#include <optional>

/// The earlier strengthening popup: the items one strengthening step costs, the status values before and after, and
/// request 4042, which raises the strengthening level by one.
namespace torva::old {

/// Receives the strengthened copy's record when a copy of a stack went its own way, and nothing otherwise.
using OnStrengthened = std::function<void(const Record& copy)>;

/// At (x, y) of the portrait screen; none, after the notice "最大レベルです", when no cost row stands at the piece's
/// level. The cost table must be among the masters (`withEquipmentCosts`).
std::optional<Popup> strengthView(std::optional<double> x, std::optional<double> y, const Record& equip,
                                  OnStrengthened onDone = {});

} // namespace torva::old
