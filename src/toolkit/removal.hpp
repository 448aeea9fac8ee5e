#pragma once

#include "platform/node.hpp"

#include <initializer_list>

/// Taking things off the display. Handles go dead by themselves, so all of these are safe on what has already gone.
namespace torva {

void del(Node object);
/// Empties a group and leaves it in place; anything else is left untouched.
void allDelete(Node group);
/// Empties each of the groups.
void resetView(std::initializer_list<Group> groups);
void resetViewB(Group group);

} // namespace torva
