/*
 * Picks the handler for a request by filtering the routes and scoring those left. Script routes
 * match by script and operation, the others by number, and both share the test of key and value. A
 * later route replaces one of equal score, so the order of registration matters.
 */
#include "localserver/frame/registry.hpp"

#include "localserver/frame/request_items.hpp"

namespace torva::server {
namespace {

bool fits(const RouteOptions& options, const RequestItems& request) {
    if (options.key.empty()) return true;
    return options.value.empty() ? request.has(options.key) : request.text(options.key) == options.value;
}

// Gives 0 for no key, 1 for a key alone and 2 for a key with its value.
int closeness(const RouteOptions& options) {
    return !options.key.empty() + !options.value.empty();
}

} // namespace

void Registry::script(std::string_view script, std::string_view operation, Handler handler, RouteOptions options) {
    options.earlier = true;
    scripts_.push_back({0, std::move(handler), std::move(options), std::string(script), std::string(operation)});
}

// The pointer leads into the table, so registering another script may invalidate it.
const Registry::Route* Registry::findScript(std::string_view script, const RequestItems& request) const {
    // A route that names the operation fits more closely than one that takes the script's other bodies.
    const auto score = [](const Route& route) { return 4 * !route.operation.empty() + closeness(route.options); };
    const std::string operation = request.text("t");
    const Route* best = nullptr;
    for (const Route& route : scripts_)
        if (route.script == script && (route.operation.empty() || route.operation == operation) &&
            fits(route.options, request))
            if (!best || score(route) >= score(*best)) best = &route;
    return best;
}

const Registry::Route* Registry::find(const RequestItems& request, bool earlierSender) const {
    // Closeness reaches 2 at most, so the weight of 4 puts generation first: an earlier route
    // without a key scores 4 and beats a live one with key and value.
    const auto score = [](const Route& route) { return 4 * route.options.earlier + closeness(route.options); };
    const int code = request.code();
    const Route* best = nullptr;
    for (const Route& route : routes_)
        if (route.code == code && fits(route.options, request) && (earlierSender || !route.options.earlier))
            if (!best || score(route) >= score(*best)) best = &route;
    return best;
}

} // namespace torva::server
