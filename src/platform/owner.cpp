/*
 * Tells whether an owner still exists, by looking up its node id or testing its weak token; an
 * owner keeps nothing alive itself.
 */
#include "platform/owner.hpp"

#include "platform/world.hpp"

namespace torva {

Owner Owner::application() {
    return detail::world().application;
}

bool Owner::alive() const {
    if (const auto* id = std::get_if<NodeId>(&subject_)) return detail::objectOf(*id) != nullptr;
    return !std::get<std::weak_ptr<const void>>(subject_).expired();
}

NodeId Owner::node() const {
    const auto* id = std::get_if<NodeId>(&subject_);
    return id ? *id : NodeId{};
}

} // namespace torva
