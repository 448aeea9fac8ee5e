#pragma once

#include "localserver/frame/registry.hpp"

#include <initializer_list>

namespace torva::server::old {

/// A request code of the earlier generation, a number or one of the feature's own enum, and the handler that answers
/// it.
struct EarlierRoute {
    template <class Code>
    EarlierRoute(Code code, Handler handler) : code(static_cast<int>(code)), handler(std::move(handler)) {}

    int code;
    Handler handler;
};

/// Routes each code to its handler, in order, for the earlier generation's accounts alone: a live account that sends
/// one of these codes is refused.
void handleEarlier(Registry& registry, std::initializer_list<EarlierRoute> routes);

} // namespace torva::server::old
