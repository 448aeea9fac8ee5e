#include "localserver/frame/game.hpp"

#include "localserver/account/device.hpp"

#include <fmt/format.h>

namespace torva::server {
namespace {

constexpr std::size_t mostUnknownRequestsKept = 1000;

} // namespace

Answer Game::answer(const RequestItems& request, std::string_view device) {
    const Routes routes{registry.find(request), registry.find(request, true)};
    if (!routes.live && !routes.earlier) return unknown(request.requestString());
    return serve(routes, request, device);
}

Answer Game::answerScript(std::string_view script, const RequestItems& body, std::string_view device) {
    // The account number comes last, so that no item of the body stands in for it.
    const RequestItems request(fmt::format("{}&uid@{}", body.requestString(), body.integer("mid", -1)));
    const Registry::Route* route = registry.findScript(script, request);
    if (!route) return unknown(fmt::format("{} {}", script, body.requestString()));
    return serve({.earlier = route}, request, device);
}

/// A code that both generations use goes to the handler of the sender's generation.
Answer Game::serve(Routes routes, const RequestItems& request, std::string_view device) {
    return transact(request, [routes, device](Call& call) -> Answer {
        Player* sender = nullptr;
        const Registry::Route* route = routes.live;
        if (routes.earlier != routes.live) {
            sender = call.findPlayer(call.uid());
            route = sender && sender->earlier() ? routes.earlier : routes.live;
            if (!route && routes.earlier->options.anonymous) route = routes.earlier;
        }
        if (!route) return Refusal{"この機能は利用できません"};
        if (route->options.anonymous) return route->handler(call);
        if (!sender) sender = call.findPlayer(call.uid());
        if (!sender) return Refusal::noAccount();
        if (hasLeft(*sender, device)) return Refusal{movedAway};
        if (sender->banned()) return Refusal{"アクセスが制限されているアカウントです"};
        return route->handler(call);
    });
}

Answer Game::unknown(std::string request) {
    if (unknownRequests.size() < mostUnknownRequestsKept) unknownRequests.push_back(std::move(request));
    return Refusal{"この機能は利用できません"};
}

Answer Game::transact(const RequestItems& request, const Handler& handler) {
    store.begin();
    Call call(*this, request);
    Answer answer = handler(call);
    if (answer.refused())
        store.rollBack();
    else if (store.commit())
        return answer;
    if (store.error().empty()) return answer;
    fmt::print(stderr, "The local server could not serve request {}: {}\n", request.code(), store.error());
    return Refusal{"データを保存できませんでした"};
}

} // namespace torva::server
