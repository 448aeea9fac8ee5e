#include "localserver/frame/game.hpp"

#include "localserver/account/device.hpp"

#include <fmt/format.h>

#include <algorithm>

namespace torva::server {
namespace {

constexpr std::size_t mostUnknownRequestsKept = 1000;
/// A client sends a request again within seconds of the first; these are ample for that.
constexpr std::size_t repliesKept = 256;

constexpr const char* foreignDevice = "このアカウントはこの端末では利用できません";

} // namespace

std::string Game::answer(const RequestItems& request, const Sender& sender) {
    if (sender.serial.empty() || !sender.device) return route(request, sender.device).body();
    Kept sent{request.uid(), deviceKey(*sender.device), sender.serial, {}};
    const auto same = [&](const Kept& kept) {
        return kept.serial == sent.serial && kept.uid == sent.uid && kept.device == sent.device;
    };
    if (const auto found = std::ranges::find_if(replies_, same); found != replies_.end()) return found->body;

    const Answer answer = route(request, sender.device);
    sent.body = answer.body();
    if (answer.refused() || !store.wrote()) return sent.body;
    if (replies_.size() == repliesKept) replies_.pop_front();
    return replies_.emplace_back(std::move(sent)).body;
}

Answer Game::route(const RequestItems& request, const std::optional<std::string>& device) {
    const Registry::Route* route = registry.find(request);
    if (!route) {
        if (unknownRequests.size() < mostUnknownRequestsKept) unknownRequests.push_back(request.requestString());
        return Refusal{"この機能は利用できません"};
    }
    return transact(request, [route, &device](Call& call) -> Answer {
        if (route->options.anonymous) return route->handler(call);
        Player* sender = call.findPlayer(call.uid());
        if (!sender) return Refusal::noAccount();
        if (device && !isBoundTo(*sender, *device))
            return Refusal{hasLeft(*sender, *device) ? movedAway : foreignDevice};
        if (sender->banned() && !route->options.banned) return Refusal{"アクセスが制限されているアカウントです"};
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
