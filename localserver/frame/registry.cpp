#include "localserver/frame/registry.hpp"

#include "localserver/frame/request_items.hpp"

namespace torva::server {
namespace {

bool fits(const RouteOptions& options, const RequestItems& request) {
    if (options.key.empty()) return true;
    return options.value.empty() ? request.has(options.key) : request.text(options.key) == options.value;
}

int closeness(const RouteOptions& options) {
    return !options.key.empty() + !options.value.empty();
}

} // namespace

const Registry::Route* Registry::find(const RequestItems& request) const {
    const int code = request.code();
    const Route* best = nullptr;
    for (const Route& route : routes_)
        if (route.code == code && fits(route.options, request))
            if (!best || closeness(route.options) >= closeness(best->options)) best = &route;
    return best;
}

} // namespace torva::server
