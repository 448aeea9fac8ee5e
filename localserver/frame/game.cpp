#include "localserver/frame/game.hpp"

#include "localserver/account/device.hpp"

#include <fmt/format.h>

namespace torva::server {
namespace {

constexpr std::size_t mostUnknownRequestsKept = 1000;

} // namespace

Answer Game::answer(const RequestItems& request, std::string_view device) {
    const Registry::Route* route = registry.find(request);
    if (!route) {
        if (unknownRequests.size() < mostUnknownRequestsKept) unknownRequests.push_back(request.requestString());
        return Refusal{"この機能は利用できません"};
    }
    return transact(request, [route, device](Call& call) -> Answer {
        if (route->options.anonymous) return route->handler(call);
        Player* sender = call.findPlayer(call.uid());
        if (!sender) return Refusal::noAccount();
        if (hasLeft(*sender, device)) return Refusal{movedAway};
        if (sender->banned()) return Refusal{"アクセスが制限されているアカウントです"};
        return route->handler(call);
    });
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
