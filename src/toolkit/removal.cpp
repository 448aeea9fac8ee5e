/*
 * Thin wrappers that remove one object or empty groups, leaving the groups themselves in place for
 * new content.
 */
#include "toolkit/removal.hpp"

namespace torva {

void del(Node object) {
    object.remove();
}

void allDelete(Node group) {
    asGroup(group).removeChildren();
}

void resetView(std::initializer_list<Group> groups) {
    for (const Group group : groups)
        resetViewB(group);
}

void resetViewB(Group group) {
    group.removeChildren();
}

} // namespace torva
